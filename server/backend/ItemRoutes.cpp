// Catalogues, the player's inventory and the one server function.

#include "backend/Backend.h"
#include "frame/HttpError.h"
#include "frame/Numbers.h"


namespace xb::server {
namespace {

constexpr const char* kDailyDealFunction = "onBuyMyPlayerDailyDeal";
constexpr const char* kDailyDealStock = "my_player_daily_quantity";
constexpr std::size_t kMaxName = 64;
constexpr std::int64_t kMaxConsume = 100;

// One more of the daily deal sold while the stock lasts.
bool SellDailyDeal(ITransaction& transaction) {
    // The stock is a title data value held as text, so it is read, parsed and written back in
    // separate steps. A missing row, a text that is no integer and a stock of zero or less all
    // count as sold out.
    const auto found = transaction.Execute("SELECT value FROM title_data WHERE data_key = $1", {kDailyDealStock});
    if (found.rows.empty()) return false;
    const std::string before = found.rows[0].Text(0);
    const auto stock = ParseInteger(before);
    if (!stock || *stock <= 0) return false;
    // The update also matches the text just read. With "5" read, it writes "4" only if the row
    // still says "5"; if another sale got there first, no row changes and this one reports false.
    const auto sold = transaction.Execute("UPDATE title_data SET value = $1 WHERE data_key = $2 AND value = $3",
                                          {std::to_string(*stock - 1), kDailyDealStock, before});
    return sold.changed == 1;
}

} // namespace

// Each handler checks the ticket before anything else. Those that change rows go through
// AuthenticateWrite and so spend one of the account's writes, even when the request is refused
// afterwards; the two reads only need a valid ticket.
void AddItemRoutes(Backend& backend) {
    backend.http.Post("POST functions/{name}", "/functions/([A-Za-z0-9_]{1,64})", [&backend](RequestContext& context) {
        backend.AuthenticateWrite(context);
        // The pattern admits any well-formed name, but just this one is served.
        if (context.pathParts.at(0) != kDailyDealFunction) throw HttpError(404, "No such function");
        bool success = false;
        backend.store.Write([&](ITransaction& transaction) { success = SellDailyDeal(transaction); });
        // The stock lives in the title data, so the copy in memory is dropped after a sale. This
        // comes after the write has returned: dropped earlier, the copy could be filled again with
        // the old stock. A sold-out answer changed nothing and leaves the copy alone.
        if (success) backend.titleData.Invalidate();
        return nlohmann::json{{"functionName", kDailyDealFunction}, {"result", {{"success", success}}}};
    });

    backend.http.Get("GET catalogs/{name}", "/catalogs/([^/]{1,64})", [&backend](RequestContext& context) {
        backend.Authenticate(context);
        const std::string catalog = context.pathParts.at(0);
        nlohmann::json items = nlohmann::json::array();
        backend.store.Read([&](ITransaction& transaction) {
            // Ordering by item id gives the same list on each call.
            const auto rows = transaction.Execute(
                "SELECT item_id, item_class, display_name, description, custom_data, uses FROM catalog_items "
                "WHERE catalog = $1 ORDER BY item_id",
                {catalog});
            for (const auto& row : rows.rows)
                items.push_back({{"itemId", row.Text(0)},
                                 {"itemClass", row.Text(1)},
                                 {"displayName", row.Text(2)},
                                 {"description", row.Text(3)},
                                 {"customData", row.Text(4)},
                                 {"uses", row.Integer(5)}});
        });
        // Catalogues exist only through their items, so an unknown name and one without items get
        // the same answer.
        if (items.empty()) throw HttpError(404, "No such catalogue");
        return nlohmann::json{{"catalog", catalog}, {"items", std::move(items)}};
    });

    backend.http.Get("GET inventory", "/inventory", [&backend](RequestContext& context) {
        const std::string playerId = backend.Authenticate(context);
        nlohmann::json items = nlohmann::json::array();
        backend.store.Read([&](ITransaction& transaction) {
            // The left join keeps an item in the list even when its catalogue entry no longer
            // exists. The instance id settles the order of items granted in the same millisecond.
            const auto rows = transaction.Execute(
                "SELECT i.instance_id, i.catalog, i.item_id, i.remaining_uses, c.item_class, c.display_name "
                "FROM inventory i LEFT JOIN catalog_items c ON c.catalog = i.catalog AND c.item_id = i.item_id "
                "WHERE i.player_id = $1 ORDER BY i.granted_ms, i.instance_id",
                {playerId});
            for (const auto& row : rows.rows)
                items.push_back({{"itemInstanceId", row.Text(0)},
                                 {"catalog", row.Text(1)},
                                 {"itemId", row.Text(2)},
                                 {"remainingUses", row.Integer(3)},
                                 {"itemClass", row.Text(4)},
                                 {"displayName", row.Text(5)}});
        });
        // A player without items gets an empty list, not an error.
        return nlohmann::json{{"items", std::move(items)}};
    });

    backend.http.Post("POST inventory/consume", "/inventory/consume", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const std::string instanceId = context.fields.Text("itemInstanceId", kMaxName);
        // A missing count means one use. The lower bound of 1 matters: a negative count would add
        // uses in the update below.
        const std::int64_t count = context.fields.OptionalInteger("count", 1, kMaxConsume).value_or(1);
        std::int64_t remaining = 0;
        backend.store.Write([&](ITransaction& transaction) {
            // Owner, remaining uses and subtraction are handled in one statement, so uses cannot
            // fall below zero. With 3 uses left, a count of 2 leaves 1, while a count of 5 matches
            // no row and ends in the 404, as does another player's item.
            const auto spent = transaction.Execute(
                "UPDATE inventory SET remaining_uses = remaining_uses - $3 "
                "WHERE instance_id = $1 AND player_id = $2 AND remaining_uses >= $3",
                {instanceId, playerId, count});
            if (spent.changed == 0) throw HttpError(404, "You hold no such item with uses left");
            // The update has already proved the owner, so the instance id alone is enough here.
            // Reading inside the same transaction gives the number this request left behind.
            remaining = transaction.Execute("SELECT remaining_uses FROM inventory WHERE instance_id = $1",
                                            {instanceId}).rows.at(0).Integer(0);
            // A used-up item leaves the inventory, so consuming it again gets the 404 above; the
            // answer to this request still reports 0 uses.
            if (remaining == 0) transaction.Execute("DELETE FROM inventory WHERE instance_id = $1", {instanceId});
        });
        return nlohmann::json{{"itemInstanceId", instanceId}, {"remainingUses", remaining}};
    });
}

} // namespace xb::server

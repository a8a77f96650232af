// The routes of the other service and of test runs: ticket validation for the
// maker server, and the admin seeding behind the admin key.

#include "backend/Backend.h"
#include "frame/Crypto.h"
#include "frame/HttpError.h"

namespace xb::server {
namespace {

constexpr std::size_t kMaxTicket = 256;
constexpr std::size_t kMaxId = 64;
constexpr std::int64_t kMaxUses = 1000;

} // namespace

void AddServiceRoutes(Backend& backend) {
    backend.http.Post("POST server/ticket", "/server/ticket", [&backend](RequestContext& context) {
        if (backend.config.serverKey.empty() ||
            !ConstantTimeEquals(context.Header("X-Server-Key"), backend.config.serverKey))
            throw HttpError(403, "Refused");
        const auto claims = backend.tickets.Validate(context.fields.Text("ticket", kMaxTicket));
        if (!claims) throw HttpError(401, "The session is not valid or has expired");
        nlohmann::json answer;
        backend.store.Read([&](ITransaction& transaction) {
            const auto found = transaction.Execute("SELECT display_name FROM players WHERE id = $1", {claims->playerId});
            if (found.rows.empty()) throw HttpError(401, "The account is gone");
            answer = {{"playerId", claims->playerId},
                      {"displayName", found.rows[0][0] ? nlohmann::json(*found.rows[0][0]) : nlohmann::json()},
                      {"expiresMs", claims->expiresMs}};
        });
        return answer;
    });

    backend.http.Admin("POST admin/title-data", "/admin/title-data", [&backend](RequestContext& context) {
        const auto records = DataRecords(context.fields);
        backend.store.Write([&](ITransaction& transaction) {
            for (const auto& [key, value] : records)
                transaction.Execute("INSERT INTO title_data (data_key, value) VALUES ($1, $2) "
                                    "ON CONFLICT (data_key) DO UPDATE SET value = excluded.value",
                                    {key, value});
        });
        backend.titleData.Invalidate();
        return nlohmann::json::object();
    });

    backend.http.Admin("POST admin/readonly-data", "/admin/readonly-data", [&backend](RequestContext& context) {
        const std::string playerId = context.fields.Text("playerId", kMaxId);
        const auto records = DataRecords(context.fields);
        backend.store.Write([&](ITransaction& transaction) {
            for (const auto& [key, value] : records)
                UpsertPlayerData(transaction, playerId, 1, key, value, backend.NowMs());
        });
        return nlohmann::json::object();
    });

    backend.http.Admin("POST admin/grant", "/admin/grant", [&backend](RequestContext& context) {
        const std::string playerId = context.fields.Text("playerId", kMaxId);
        const std::string catalog = context.fields.Text("catalog", kMaxId);
        const std::string itemId = context.fields.Text("itemId", kMaxId);
        const std::string instanceId = RandomHexId(8);
        backend.store.Write([&](ITransaction& transaction) {
            const auto item = transaction.Execute(
                "SELECT uses FROM catalog_items WHERE catalog = $1 AND item_id = $2", {catalog, itemId});
            if (item.rows.empty()) throw HttpError(404, "No such item");
            const std::int64_t uses =
                context.fields.OptionalInteger("uses", 1, kMaxUses).value_or(item.rows[0].Integer(0));
            transaction.Execute("INSERT INTO inventory (instance_id, player_id, catalog, item_id, remaining_uses, "
                                "granted_ms) VALUES ($1, $2, $3, $4, $5, $6)",
                                {instanceId, playerId, catalog, itemId, uses, backend.NowMs()});
        });
        return nlohmann::json{{"itemInstanceId", instanceId}};
    });
}

} // namespace xb::server

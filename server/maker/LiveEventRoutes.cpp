// The live events: "liveEvent/game" plays the daily event the backend's title
// data publishes, "liveEvent/weekly" and "liveEvent/weeklyGame" the week's
// event of the turn, and "liveEvent/weeklyShop" sells its players for the
// event coins. An account's points and side belong to one event and start
// again in the next; the first side chosen in an event stays.

#include "frame/HttpError.h"
#include "franchise/MpEventPlayersCollections.h"
#include "maker/Maker.h"

#include <unordered_map>

namespace xb::server {
namespace {

constexpr std::size_t kMaxPlayerId = 200;
constexpr const char* kNoEnergy = "No event energy left; it refills at midnight (UTC)";

// Each weekly event's players by id, with the price each sells at.
using ShopPrices = std::vector<std::unordered_map<std::string, std::int64_t>>;

// The players of the collections each event lists, found as the app finds
// them: the packaged collections first, then the live-operations document's.
ShopPrices PricesOf(const MakerSettings& settings) {
    MpEventPlayersCollections packaged;
    packaged.RefreshPlayersCollections();
    const auto remote =
        MpEventPlayersCollections::ReadRemoteCollections(settings.liveContent.at("ListEventPlayers"));
    const std::vector<MpEventPlayers>* lists[] = {&packaged.ListCollections, &remote};
    const auto find = [&lists](const std::string& id) -> const MpEventPlayers* {
        for (const auto* list : lists)
            for (const auto& collection : *list)
                if (collection.Id == id) return &collection;
        return nullptr;
    };
    ShopPrices prices;
    for (const auto& event : settings.weeklyEvents) {
        auto& sold = prices.emplace_back();
        for (const auto& id : event.shopCollections)
            if (const auto* collection = find(id))
                for (const auto& player : collection->ListPlayers)
                    sold.emplace(player.EventId, player.EventId == event.featuredPlayerId ? event.playerPricePromo
                                                                                          : event.playerPrice);
    }
    return prices;
}

// The side sent, when any: 1 to the event's count of sides; 400 otherwise.
std::int64_t SideOf(const RequestContext& context, int sides) {
    const auto side = context.fields.OptionalInteger("eventSide", -1'000'000, 1'000'000);
    if (!side || *side < 1) return -1;
    if (*side > sides) throw HttpError(400, "This event has no such side");
    return *side;
}

nlohmann::json WeeklyEventJson(const Maker& maker) {
    const std::int64_t now = maker.NowMs();
    nlohmann::json event = maker.WeeklyEventNow().definition;
    event.update({{"Id", WeekOf(now)},
                  {"IsEnabled", true},
                  {"MaxEnergy", maker.settings.energy.weeklyLiveEvent},
                  {"EndDateTs", NextEndAfter(now, 7) / 1000},
                  {"NextResetTime", NextMidnightMs(now)}});
    return event;
}

// What a live event's game books: the columns of its energy, points and side,
// and the event they belong to.
struct EventColumns {
    const char* energy;
    const char* points;
    const char* side;
    const char* eventId;
};

constexpr EventColumns kDaily{"live_event_energy", "live_event_points", "daily_event_side", "daily_event_id"};
constexpr EventColumns kWeekly{"weekly_live_event_energy", "weekly_live_event_points", "weekly_event_side",
                               "weekly_event_id"};

// Spends the energy and books the points and the side of one game, after
// starting the account afresh in an event it has not played; `extra` adds to
// the SET list. Answers the energy and points after the game.
std::pair<std::int64_t, std::int64_t> BookEventGame(ITransaction& transaction, const EventColumns& columns,
                                                    const std::string& accountId, const SqlValue& eventId,
                                                    std::int64_t earned, std::int64_t chosenSide,
                                                    const std::string& extra = {},
                                                    std::vector<SqlValue> extraValues = {}) {
    const std::string points = columns.points;
    const std::string side = columns.side;
    const std::string event = columns.eventId;
    const std::string energy = columns.energy;
    transaction.Execute("UPDATE maker_accounts SET " + event + " = $2, " + points + " = 0, " + side +
                            " = -1 WHERE id = $1 AND " + event + " <> $2",
                        {accountId, eventId});
    std::vector<SqlValue> values = {accountId, earned, chosenSide};
    values.insert(values.end(), extraValues.begin(), extraValues.end());
    const auto booked = transaction.Execute("UPDATE maker_accounts SET " + extra + energy + " = " + energy +
                                                " - 1, " + points + " = " + points + " + $2, " + side +
                                                " = CASE WHEN " + side + " < 1 AND $3 > 0 THEN $3 ELSE " + side +
                                                " END WHERE id = $1 AND " + energy + " >= 1",
                                            values);
    if (booked.changed == 0) throw HttpError(403, kNoEnergy);
    const auto after =
        transaction.Execute("SELECT " + energy + ", " + points + " FROM maker_accounts WHERE id = $1", {accountId});
    return {after.rows.at(0).Integer(0), after.rows.at(0).Integer(1)};
}

nlohmann::json EventMembers(std::pair<std::int64_t, std::int64_t> energyAndPoints) {
    return {{"liveEventEnergy", energyAndPoints.first}, {"liveEventPoints", energyAndPoints.second}};
}

} // namespace

void AddLiveEventRoutes(Maker& maker) {
    maker.http.PostText("POST liveEvent/game", "/xb21/api/liveEvent/game", [&maker](RequestContext& context) {
        const DailyEvent& event = maker.settings.dailyEvent;
        const std::int64_t side = SideOf(context, event.sides);
        Account player;
        Account opponent;
        maker.store.Read([&](ITransaction& transaction) {
            player = maker.CallerAccount(context, transaction);
            if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
            if (maker.NowMs() >= event.endMs) throw HttpError(403, "This event is over");
            if (player.liveEventEnergy < 1) throw HttpError(403, kNoEnergy);
            opponent = NearestOpponent(transaction, player);
        });
        const PlayedGame played = maker.Play(player, opponent);
        const std::int64_t earned = event.scoring.Points(played.game.homeScore, played.game.visitorScore);
        std::pair<std::int64_t, std::int64_t> after;
        maker.store.Write([&](ITransaction& transaction) {
            maker.Refill(transaction, player.id);
            after = BookEventGame(transaction, kDaily, player.id, event.id, earned, side);
        });
        return played.Reply(static_cast<int>(earned), maker.settings.LeagueOf(opponent.pts), EventMembers(after));
    });

    maker.http.Get("GET liveEvent/weekly", "/xb21/api/liveEvent/weekly", [&maker](RequestContext& context) {
        maker.store.Read([&](ITransaction& transaction) { maker.CallerAccount(context, transaction); });
        nlohmann::json answer = Done("");
        answer["weeklyEvent"] = WeeklyEventJson(maker);
        return answer;
    });

    maker.http.PostText(
        "POST liveEvent/weeklyGame", "/xb21/api/liveEvent/weeklyGame", [&maker](RequestContext& context) {
            const std::int64_t week = WeekOf(maker.NowMs());
            const WeeklyEvent& event = maker.WeeklyEventNow();
            const std::int64_t side = SideOf(context, event.sides);
            Account player;
            Account opponent;
            maker.store.Read([&](ITransaction& transaction) {
                player = maker.CallerAccount(context, transaction);
                if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
                if (player.weeklyLiveEventEnergy < 1) throw HttpError(403, kNoEnergy);
                opponent = NearestOpponent(transaction, player);
            });
            const PlayedGame played = maker.Play(player, opponent);
            const std::int64_t earned = event.scoring.Points(played.game.homeScore, played.game.visitorScore);
            // The points earn as many coins, and a challenge's goal its reward once.
            const std::int64_t goal = event.isChallenge ? event.pointsGoal : 0;
            std::pair<std::int64_t, std::int64_t> after;
            maker.store.Write([&](ITransaction& transaction) {
                maker.Refill(transaction, player.id);
                after = BookEventGame(
                    transaction, kWeekly, player.id, week, earned, side,
                    "live_currency = live_currency + $2 + CASE WHEN $4 > 0 AND weekly_live_event_points < $4 "
                    "AND weekly_live_event_points + $2 >= $4 THEN $5 ELSE 0 END, ",
                    {goal, event.goalReward});
            });
            return played.Reply(static_cast<int>(earned), maker.settings.LeagueOf(opponent.pts),
                                EventMembers(after));
        });

    auto prices = std::make_shared<const ShopPrices>(PricesOf(maker.settings));
    maker.http.Post("POST liveEvent/weeklyShop", "/xb21/api/liveEvent/weeklyShop",
                    [&maker, prices](RequestContext& context) {
                        const std::string playerId = context.fields.Text("playerId", kMaxPlayerId);
                        const auto week = static_cast<std::size_t>(WeekOf(maker.NowMs()));
                        const auto& sold = (*prices)[week % prices->size()];
                        nlohmann::json answer;
                        maker.store.Write([&](ITransaction& transaction) {
                            const Account account = maker.CallerAccount(context, transaction);
                            const auto price = sold.find(playerId);
                            if (price == sold.end()) {
                                answer = Refused("This player is not for sale in this week's event");
                                return;
                            }
                            const auto paid = transaction.Execute(
                                "UPDATE maker_accounts SET live_currency = live_currency - $2 "
                                "WHERE id = $1 AND live_currency >= $2",
                                {account.id, price->second});
                            if (paid.changed == 0) {
                                answer = Refused("You do not have enough event coins for this player");
                                return;
                            }
                            const auto balance = transaction.Execute(
                                "SELECT live_currency FROM maker_accounts WHERE id = $1", {account.id});
                            answer = Done("The player joins your team", balance.rows.at(0).Integer(0));
                        });
                        return answer;
                    });
}

} // namespace xb::server

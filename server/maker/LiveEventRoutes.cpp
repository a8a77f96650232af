// The live events: "liveEvent/game" plays the daily event the backend's title
// data publishes, "liveEvent/weekly" and "liveEvent/weeklyGame" the week's
// event of the turn, and "liveEvent/weeklyShop" sells its players for the
// event coins. An account's points and side belong to one event and start
// again in the next; the first side chosen in an event stays.

#include "frame/HttpError.h"
#include "maker/Maker.h"
#include "online/MpEventPlayersCollections.h"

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
                    sold.emplace(player.EventId, player.EventId == event.featuredPlayerId
                                                     ? event.playerPricePromo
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

nlohmann::json WeeklyEventJson(const Maker& maker, const RequestContext& context) {
    const std::int64_t now = maker.NowMs();
    nlohmann::json event = maker.WeeklyEventNow().definition;
    for (const char* picture : {"HeaderImage", "HeaderImageBlurred"})
        event[picture] = PictureUrl(context, event.value(picture, ""));
    event.update({{"Id", WeekOf(now)},
                  {"IsEnabled", true},
                  {"MaxEnergy", maker.settings.energy.weeklyLiveEvent},
                  {"EndDateTs", NextEndAfter(now, 7) / 1000},
                  {"NextResetTime", NextMidnightMs(now)}});
    return event;
}

// One live event's game: where its energy, points and side are kept, the
// event they belong to, its rule, and what more its booking adds to the SET
// list (with values from $4 on; $2 is the game's points).
struct EventGame {
    std::int64_t Account::*accountEnergy;
    const char* energy;
    const char* points;
    const char* side;
    const char* eventColumn;
    SqlValue eventId;
    const LiveEventScoring& scoring;
    int sides;
    bool open;
    std::string extra;
    std::vector<SqlValue> extraValues;
};

// Plays the game once its gates pass, then, after starting the account afresh
// in an event it has not played, spends the energy and books the points and
// the first side in one write that refuses when the energy is gone.
std::string PlayEventGame(Maker& maker, RequestContext& context, const EventGame& event) {
    const std::int64_t chosenSide = SideOf(context, event.sides);
    const auto [player, opponent] = maker.CallerAndOpponent(context, [&event](const Account& caller) {
        if (!event.open) throw HttpError(403, "This event is over");
        if (caller.*event.accountEnergy < 1) throw HttpError(403, kNoEnergy);
    });
    const PlayedGame played = maker.Play(player, opponent);
    const std::int64_t earned = event.scoring.Points(played.game.homeScore, played.game.visitorScore);
    const std::string points = event.points;
    const std::string side = event.side;
    const std::string eventColumn = event.eventColumn;
    const std::string energy = event.energy;
    nlohmann::json members;
    maker.store.Write([&](ITransaction& transaction) {
        maker.Refill(transaction, player.id);
        transaction.Execute("UPDATE maker_accounts SET " + eventColumn + " = $2, " + points + " = 0, " +
                                side + " = -1 WHERE id = $1 AND " + eventColumn + " <> $2",
                            {player.id, event.eventId});
        std::vector<SqlValue> values = {player.id, earned, chosenSide};
        values.insert(values.end(), event.extraValues.begin(), event.extraValues.end());
        const auto booked = transaction.Execute(
            "UPDATE maker_accounts SET " + event.extra + energy + " = " + energy + " - 1, " + points + " = " +
                points + " + $2, " + side + " = CASE WHEN " + side + " < 1 AND $3 > 0 THEN $3 ELSE " + side +
                " END WHERE id = $1 AND " + energy + " >= 1",
            values);
        if (booked.changed == 0) throw HttpError(403, kNoEnergy);
        const auto after = transaction.Execute(
            "SELECT " + energy + ", " + points + " FROM maker_accounts WHERE id = $1", {player.id});
        members = {{"liveEventEnergy", after.rows.at(0).Integer(0)},
                   {"liveEventPoints", after.rows.at(0).Integer(1)}};
    });
    return played.Reply(static_cast<int>(earned), maker.settings.LeagueOf(opponent.pts), members);
}

} // namespace

void AddLiveEventRoutes(Maker& maker) {
    maker.http.PostText("POST liveEvent/game", "/xb21/api/liveEvent/game", [&maker](RequestContext& context) {
        const DailyEvent& daily = maker.settings.dailyEvent;
        const DailyEventDay today = maker.DailyEventNow();
        return PlayEventGame(maker, context,
                             {&Account::liveEventEnergy,
                              "live_event_energy",
                              "live_event_points",
                              "daily_event_side",
                              "daily_event_id",
                              today.id,
                              daily.scoring,
                              daily.sides,
                              maker.NowMs() < today.endMs,
                              "",
                              {}});
    });

    maker.http.Get("GET liveEvent/weekly", "/xb21/api/liveEvent/weekly", [&maker](RequestContext& context) {
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) { maker.CallerAccount(who, transaction); });
        nlohmann::json answer = Done("");
        answer["weeklyEvent"] = WeeklyEventJson(maker, context);
        return answer;
    });

    maker.http.PostText(
        "POST liveEvent/weeklyGame", "/xb21/api/liveEvent/weeklyGame", [&maker](RequestContext& context) {
            const WeeklyEvent& weekly = maker.WeeklyEventNow();
            // The points earn as many coins, and a challenge's goal its reward once.
            return PlayEventGame(
                maker, context,
                {&Account::weeklyLiveEventEnergy,
                 "weekly_live_event_energy",
                 "weekly_live_event_points",
                 "weekly_event_side",
                 "weekly_event_id",
                 WeekOf(maker.NowMs()),
                 weekly.scoring,
                 weekly.sides,
                 true,
                 "live_currency = live_currency + $2 + CASE WHEN $4 > 0 AND weekly_live_event_points < $4 "
                 "AND weekly_live_event_points + $2 >= $4 THEN $5 ELSE 0 END, ",
                 {weekly.isChallenge ? weekly.pointsGoal : 0, weekly.goalReward}});
        });

    auto prices = std::make_shared<const ShopPrices>(PricesOf(maker.settings));
    maker.http.Post("POST liveEvent/weeklyShop", "/xb21/api/liveEvent/weeklyShop",
                    [&maker, prices](RequestContext& context) {
                        const std::string playerId = context.fields.Text("playerId", kMaxPlayerId);
                        const auto week = static_cast<std::size_t>(WeekOf(maker.NowMs()));
                        const auto& sold = (*prices)[week % prices->size()];
                        nlohmann::json answer;
                        const Identity who = maker.AuthenticateWrite(context);
                        maker.store.Write([&](ITransaction& transaction) {
                            const Account account = maker.CallerAccount(who, transaction);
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

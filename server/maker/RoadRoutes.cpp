// The road trip: "road/active" (this week's trip, its town of the day, the
// towns each franchise holds, the guild tuning and the franchises' points),
// "road/startGame" (a trip against another guild, arriving later),
// "road/game" (the game at the arrival) and "road/game/fastTravel" (gems
// bring the arrival to now). A trip needs a guild; the charges are made in
// the write that checks them.

#include "backend/Backend.h"
#include "frame/HttpError.h"
#include "maker/ContestJob.h"
#include "maker/Franchises.h"
#include "maker/Guild.h"
#include "maker/Maker.h"
#include "maker/MakerInbox.h"

#include <algorithm>
#include <cstdlib>

namespace xb::server {
namespace {

constexpr std::int64_t kMinuteMs = 60 * 1000;
// The position is the franchise id: RoadTrip writes the towns of franchise i under name i. The
// assertion below checks the count only, so a reordering here would compile and give towns to the
// wrong franchise.
constexpr const char* kOwnedColumns[] = {"ownedByFire", "ownedByFox", "ownedByStars", "ownedByGalactic",
                                         "ownedByThunder"};
static_assert(std::size(kOwnedColumns) == FRANCHISE_COUNT);

// The trips take turns week by week: with three trips, week 7 gets index 1. The remainder needs at
// least one trip, which RoadRules::FromSeed guarantees.
const RoadTripRules& TripOf(const Maker& maker, std::int64_t week) {
    const auto& trips = maker.settings.road.trips;
    return trips[static_cast<std::size_t>(week) % trips.size()];
}

// The towns take turns by day of the week, and a list shorter than the week wraps: with five
// towns, day 6 gets index 1. FromSeed refuses a trip without towns, so the remainder is defined.
std::string TownOf(const Maker& maker, std::int64_t nowMs) {
    const auto& towns = TripOf(maker, WeekOf(nowMs)).towns;
    return towns[static_cast<std::size_t>(DayOfWeek(nowMs)) % towns.size()];
}

// The clock is read once, so the week, the town of the day and the end date in one answer agree
// even when midnight passes meanwhile.
nlohmann::json RoadTrip(Maker& maker, ITransaction& transaction) {
    const std::int64_t nowMs = maker.NowMs();
    const std::int64_t week = WeekOf(nowMs);
    const RoadTripRules& trip = TripOf(maker, week);
    // One list per franchise, empty to begin with, so a franchise without towns still gets its key
    // in the answer. The franchise id from the row is used as an index, hence the range check in
    // the loop.
    std::vector<nlohmann::json> owned(FRANCHISE_COUNT, nlohmann::json::array());
    for (const auto& row :
         transaction
             .Execute("SELECT franchise_id, town FROM maker_road_towns WHERE trip_week = $1 "
                      "ORDER BY town",
                      {week})
             .rows)
        if (const auto franchise = row.Integer(0); franchise >= 0 && franchise < FRANCHISE_COUNT)
            owned[static_cast<std::size_t>(franchise)].push_back(row.Text(1));
    nlohmann::json standings = nlohmann::json::array();
    // Stays -1 while the first-ranked franchise has no points, so a trip nobody has scored on
    // names no winner.
    std::int64_t leader = -1;
    for (const auto& standing : FranchiseStandings(transaction, {}, "road_trip_points")) {
        standings.push_back({{"id", standing.id},
                             {"points", standing.points},
                             {"ranking", standing.ranking},
                             {"wins", standing.wins}});
        if (standing.ranking == 1 && standing.points > 0) leader = standing.id;
    }
    nlohmann::json answer = {{"currentTripId", week},
                             {"city", TownOf(maker, nowMs)},
                             {"name", trip.name},
                             {"isEnabled", true},
                             // When the week's end runs, which a first run of the service sets.
                             {"endDate", EndOf(ReadMarks(transaction), ContestJob::ROAD_END_MARK, nowMs,
                                               ContestJob::ROAD_TRIP_DAYS)},
                             {"modifiers", trip.modifiers},
                             {"lastFranchiseWinner", leader},
                             {"Metadatas", maker.settings.road.guild.Metadata()},
                             {"sabotagePrice", maker.settings.road.sabotagePrice},
                             {"franchisePoints", std::move(standings)}};
    // Each list is sent as a string holding JSON, not as a nested array: no towns gives the text
    // "[]".
    for (std::size_t i = 0; i < owned.size(); ++i)
        answer[kOwnedColumns[i]] = owned[i].dump();
    return answer;
}

// Replaces the first "{0}" only; a text without one comes back unchanged.
std::string Formatted(std::string text, const std::string& value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The guild's best member with a team plays its home games; none when no member has one.
std::optional<Account> HomePlayerOf(ITransaction& transaction, const std::string& guildId) {
    // "Best" rests on the order GuildMembers returns: the first member with a team is taken, with
    // no comparison here.
    for (auto& member : GuildMembers(transaction, guildId))
        if (member.hasTeam) return member;
    return std::nullopt;
}

// A karma bomb another guild dropped on `own` takes its share of this win's
// points; the points it took, 0 when none was waiting.
std::int64_t KarmaBombCut(Maker& maker, ITransaction& transaction, const Guild& own, const Account& player,
                          std::int64_t earned) {
    // This count comes from the guild as it was read earlier; the UPDATE tests the stored one
    // again, so one waiting bomb cannot be spent by two wins.
    if (own.karmaBombsWaiting < 1) return 0;
    const auto spent = transaction.Execute("UPDATE maker_guilds SET karma_bombs_waiting = karma_bombs_waiting - 1 "
                                           "WHERE guild_id = $1 AND karma_bombs_waiting >= 1",
                                           {own.id});
    if (spent.changed == 0) return 0;
    // Whole-number division rounds down: 25 points at 30 percent lose 7. FromSeed holds the
    // percentage within 0 to 100, so the cut never exceeds the points earned.
    const std::int64_t cut = earned * maker.settings.road.karmaBombCutPercent / 100;
    AddGuildHistory(transaction, own.id, GUILD_HISTORY_KARMA_BOMB,
                    "A karma bomb cost " + TeamNameOf(player) + "'s win " + std::to_string(cut) + " points",
                    maker.NowMs());
    return cut;
}

// A visit drops one of the visiting guild's karma bombs, when it holds any, on the guild it played.
void DropKarmaBomb(Maker& maker, ITransaction& transaction, const Guild& own, const Guild& rival,
                   const Account& player) {
    if (own.karmaBombs < 1) return;
    // The bomb leaves the visitor's stock first, and only a row that really changed lets it reach
    // the rival. Without the check on the changed count, a bomb already spent elsewhere could be
    // dropped twice.
    const auto dropped = transaction.Execute("UPDATE maker_guilds SET item_karma_bombs = item_karma_bombs - 1, "
                                             "karma_bombs_used = karma_bombs_used + 1 "
                                             "WHERE guild_id = $1 AND item_karma_bombs >= 1",
                                             {own.id});
    if (dropped.changed == 0) return;
    // Waiting bombs add up, and KarmaBombCut spends one for each win of the rival guild's members.
    transaction.Execute("UPDATE maker_guilds SET karma_bombs_waiting = karma_bombs_waiting + 1 WHERE guild_id = $1",
                        {rival.id});
    AddGuildHistory(transaction, own.id, GUILD_HISTORY_KARMA_BOMB,
                    TeamNameOf(player) + " dropped a karma bomb on " + rival.name, maker.NowMs());
    AddGuildHistory(transaction, rival.id, GUILD_HISTORY_KARMA_BOMB,
                    own.name + " dropped a karma bomb on the guild", maker.NowMs());
}

// Refusals are ordinary answers and leave the account as it was; a 409 is thrown only when the
// account changes between the checks and the charge.
void AddStartRoute(Maker& maker) {
    maker.http.Post("POST road/startGame", "/xb21/api/road/startGame", [&maker](RequestContext& context) {
        const bool isPinging = context.fields.Flag("isPinging", false);
        // A missing tag becomes an empty text. When no tag comes out of it, the rival stays empty
        // and the request ends in the "no guild with this tag" refusal.
        const auto target = NormalizedTag(context.fields.OptionalText("targetGuildId", 32).value_or(""));
        const RoadRules& rules = maker.settings.road;
        nlohmann::json answer;
        const Identity who = maker.AuthenticateWrite(context);
        maker.store.Write([&](ITransaction& transaction) {
            // A write the database runs again starts afresh, not from the answer of the try it undid.
            answer = nullptr;
            const Account account = maker.CallerAccount(who, transaction);
            const auto own = account.guildId.empty() ? std::nullopt : GuildOfId(transaction, account.guildId);
            const auto rival = target ? GuildOfId(transaction, *target) : std::nullopt;
            // The order matters: the last test reads both own and rival, so the tests for a
            // missing guild must come before it.
            if (!own)
                answer = Refused("Join a guild before you set off");
            else if (account.roadNextGameMs > 0)
                answer = Refused("Your team is on the road already");
            else if (account.roadTripEnergy < 1)
                answer = Refused("No road-trip energy left; it refills at midnight (UTC)");
            else if (!rival)
                answer = Refused("There is no guild with this tag");
            else if (rival->id == own->id)
                answer = Refused("Pick another guild than your own");
            if (!answer.is_null()) return;
            // The base time grows with the distance between divisions, in either direction. With
            // 30 travel minutes, 10 per division and guilds in divisions 2 and 5, the trip takes
            // 30 + 10 * 3 = 60 minutes, or 3,600,000 ms.
            const std::int64_t arrival =
                maker.NowMs() + (rules.travelMinutes + rules.guild.divisionTimeTravel *
                                                           std::llabs(own->division - rival->division)) *
                                    kMinuteMs;
            // Runs before the charge, so the UPDATE below subtracts from the energy this leaves in
            // the row.
            maker.Refill(transaction, account.id);
            // The WHERE clause repeats the energy and no-trip tests on the stored row. Of two
            // starts sent at once, one changes the row; the other finds a trip already set,
            // changes nothing and gets the 409, so energy is charged once and the first trip's
            // target stays.
            const auto started = transaction.Execute(
                "UPDATE maker_accounts SET road_trip_energy = road_trip_energy - 1, road_next_game_ms = $2, "
                "road_target_guild = $3 WHERE id = $1 AND road_trip_energy >= 1 AND road_next_game_ms = 0",
                {account.id, arrival, rival->id});
            if (started.changed == 0) throw HttpError(409, "Your account changed; try again");
            // Only the admin speaks for the guild.
            if (isPinging && own->IsAdmin(account.gamerTag)) {
                // The placeholder takes the visiting guild's name, since the message is read by
                // the members of the guild being visited.
                const MakerMessage ping{rules.pingMessage.title,
                                        Formatted(rules.pingMessage.text, own->name)};
                // Sent in the same transaction as the start of the trip, so members are not told
                // of a trip that was not booked.
                for (const Account& member : GuildMembers(transaction, rival->id))
                    SendMessage(transaction, member.id, ping, maker.NowMs());
            }
            answer = Done("The bus is on its way to " + rival->name, arrival);
        });
        return answer;
    });
}

// "road/game" works in three steps: a read picks the two sides, the game is played outside any
// transaction, and a write books the result. The account can change between read and write, so the
// write is tied to the arrival time that was read. Fast travel only moves that arrival time; the
// game itself is still asked for through "road/game".
void AddArrivalRoutes(Maker& maker) {
    maker.http.PostText("POST road/game", "/xb21/api/road/game", [&maker](RequestContext& context) {
        const RoadRules& rules = maker.settings.road;
        // Both accounts live outside the read because the game and the write that follow need
        // them.
        Account player;
        Account opponent;
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            player = maker.CallerAccount(who, transaction);
            if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
            // An arrival time of 0 means no trip; booking a game sets it back to 0.
            if (player.roadNextGameMs <= 0) throw HttpError(409, "No road trip is under way");
            if (maker.NowMs() < player.roadNextGameMs) throw HttpError(409, "The bus has not arrived yet");
            // The nearest opponent steps in when the target guild has no member with a team, or
            // when its pick is the player, who may have joined that guild after setting off.
            auto home = HomePlayerOf(transaction, player.roadTargetGuild);
            opponent =
                home && home->id != player.id ? std::move(*home) : NearestOpponent(transaction, player);
        });
        const PlayedGame played = maker.Play(player, opponent);
        // The player is passed to Play first and so holds the home side of the game object,
        // although the trip is told as an away game. HomeWon and homeScore therefore speak of the
        // player.
        const bool won = played.game.HomeWon();
        const std::int64_t earned = won ? rules.winPoints : rules.lossPoints;
        std::int64_t gold = 0;
        maker.store.Write([&](ITransaction& transaction) {
            // The arrival the game was played for: two plays at once count once.
            const auto booked = transaction.Execute(
                "UPDATE maker_accounts SET road_next_game_ms = 0, road_target_guild = '', "
                "road_trip_points = road_trip_points + $3, road_gems = road_gems + $4 "
                "WHERE id = $1 AND road_next_game_ms = $2",
                {player.id, player.roadNextGameMs, earned, rules.gemsPerGame});
            // Thrown before the guild, the histories and the town are touched, so a repeated
            // request pays nothing. The player row must stay the first thing written.
            if (booked.changed == 0) throw HttpError(409, "This game has been played already");
            // Both guilds are read afresh in this transaction, since bank, level and bombs may
            // have moved while the game was played.
            const auto own = player.guildId.empty() ? std::nullopt : GuildOfId(transaction, player.guildId);
            const auto rival = GuildOfId(transaction, player.roadTargetGuild);
            if (own) {
                // The bank is filled up to its cap and no further. With 1000 per level, level 1
                // and 1950 in the bank, the cap is 2000, and a win worth 100 gold pays 50. A bank
                // already over its cap makes the difference negative, which the clamp turns into
                // 0.
                const std::int64_t cap = rules.guild.maxMoneyPerLevel * (own->level + 1);
                gold = std::clamp<std::int64_t>(cap - own->bank, 0, won ? rules.winGold : rules.lossGold);
                // A karma bomb touches the guild's points only; the player's own road_trip_points
                // got the full amount above. A loss leaves the bomb waiting for a later win.
                const std::int64_t guildPoints =
                    won ? earned - KarmaBombCut(maker, transaction, *own, player, earned) : earned;
                transaction.Execute("UPDATE maker_guilds SET points = points + $2, money_bank = money_bank + "
                                    "$3 WHERE guild_id = $1",
                                    {own->id, guildPoints, gold});
                // Happens on a win and on a loss alike. The ids can be equal when the player moved
                // to the target guild during the trip, and a guild must not bomb itself.
                if (rival && rival->id != own->id) DropKarmaBomb(maker, transaction, *own, *rival, player);
            }
            // The player's runs come first, in the rival guild's history too.
            const std::string score = " (" + std::to_string(played.game.homeScore) + "-" +
                                      std::to_string(played.game.visitorScore) + ")";
            if (own)
                AddGuildHistory(transaction, own->id, GUILD_HISTORY_AWAY,
                                TeamNameOf(player) + (won ? " won" : " lost") + " away at " +
                                    (rival ? rival->name : TeamNameOf(opponent)) + score,
                                maker.NowMs());
            if (rival)
                AddGuildHistory(transaction, rival->id, GUILD_HISTORY_HOME,
                                TeamNameOf(player) + (won ? " won" : " lost") + " on a visit" + score,
                                maker.NowMs());
            // The town is the one of the moment of booking, not of departure, so a trip that
            // crosses midnight counts for the new day's town. The latest winner takes the town
            // over from any earlier holder. A negative franchise id holds no towns.
            if (won && player.franchiseId >= 0)
                transaction.Execute(
                    "INSERT INTO maker_road_towns (trip_week, town, franchise_id) VALUES ($1, $2, $3) "
                    "ON CONFLICT (trip_week, town) DO UPDATE SET franchise_id = excluded.franchise_id",
                    {WeekOf(maker.NowMs()), TownOf(maker, maker.NowMs()), player.franchiseId});
        });
        // Reports the points the player earned, before any karma bomb, but the gold that really
        // went into the bank, which is 0 without a guild.
        return played.Reply(static_cast<int>(earned), maker.settings.LeagueOf(opponent.pts),
                            {{"goldReward", gold}});
    });

    maker.http.Post(
        "POST road/game/fastTravel", "/xb21/api/road/game/fastTravel", [&maker](RequestContext& context) {
            const std::int64_t price = maker.settings.road.guild.fastTravelPrice;
            nlohmann::json answer;
            const Identity who = maker.AuthenticateWrite(context);
            maker.store.Write([&](ITransaction& transaction) {
                // A write the database runs again starts afresh, not from the answer of the try it undid.
                answer = nullptr;
                const Account account = maker.CallerAccount(who, transaction);
                const std::int64_t nowMs = maker.NowMs();
                // The missing trip is tested first: its arrival time of 0 also lies in the past
                // and would otherwise be reported as an arrival.
                if (account.roadNextGameMs <= 0)
                    answer = Refused("No road trip is under way");
                else if (account.roadNextGameMs <= nowMs)
                    answer = Refused("Your team has arrived already");
                else if (account.roadGems < price)
                    answer = Refused("Fast travel costs " + std::to_string(price) + " gems");
                if (!answer.is_null()) return;
                // Setting the arrival to now satisfies the time check of "road/game" at once.
                // Matching the old arrival time ties the payment to the trip that was checked: a
                // second request sent at the same moment finds another time in the row, changes
                // nothing and takes no gems.
                const auto moved = transaction.Execute(
                    "UPDATE maker_accounts SET road_gems = road_gems - $2, road_next_game_ms = $3 "
                    "WHERE id = $1 AND road_gems >= $2 AND road_next_game_ms = $4",
                    {account.id, price, nowMs, account.roadNextGameMs});
                if (moved.changed == 0) throw HttpError(409, "Your account changed; try again");
                answer = Done("Your team has arrived", nowMs);
            });
            return answer;
        });
}

} // namespace

void AddRoadRoutes(Maker& maker) {
    maker.http.Get("GET road/active", "/xb21/api/road/active", [&maker](RequestContext& context) {
        nlohmann::json answer;
        const Identity who = maker.Authenticate(context);
        // One read covers the towns, marks and standings, so the whole answer is built within a
        // single transaction.
        maker.store.Read([&](ITransaction& transaction) {
            maker.CallerAccount(who, transaction);
            answer = RoadTrip(maker, transaction);
        });
        return answer;
    });
    AddStartRoute(maker);
    AddArrivalRoutes(maker);
}

} // namespace xb::server

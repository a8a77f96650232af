/*
 * Turns rows of maker_accounts into Account values, works out places and event dates, and builds
 * the JSON that players see. The lookups select COLUMNS and hand the row to FromRow, which reads
 * it by position. OnDay and InEvents bring a copy up to the current day and events without
 * touching the store, while RefillEnergy makes the day's change in the table itself. Public and
 * Own then render whatever values the object holds.
 */
#include "maker/Account.h"

#include <algorithm>

namespace xb::server {

// A column added, dropped or moved here needs the same change at the same place in FromRow; a
// mismatch shifts every later field.
const char* const Account::COLUMNS =
    "id, gamer_tag, coach_name, is_bot, has_team, team_city, team_name, team_color, team_logo, team_version, "
    "training_points, achievement_level, pts, wins, loses, games, contest_titles, tower_titles, is_king, "
    "franchise_id, energy_day, energy, saga_energy, tournament_energy, tower_energy, road_trip_energy, "
    "live_event_energy, weekly_live_event_energy, ultimate_team_energy, live_event_points, "
    "weekly_live_event_points, tournament_points, tower_points, ultimate_team_points, road_trip_points, "
    "tournament_has_notified, tower_has_notified, tournament_last_position, tower_last_position, "
    "last_season_elo, last_season_league_index, last_season_world_rank, tournament_registered, "
    "daily_event_id, daily_event_side, weekly_event_id, weekly_event_side, live_currency, tower_level, "
    "tower_money, tower_choice_due, tower_multiplier, is_tower_champion, ultimate_round, ultimate_damage, "
    "ultimate_team_titles, road_gems, road_next_game_ms, road_target_guild, guild_id";

Account Account::FromRow(const SqlRow& row) {
    // The three readers share i and each call moves it on by one column, so the order of the
    // assignments below is the mapping itself. Swapping two number() lines would still compile and
    // quietly exchange two values.
    std::size_t i = 0;
    const auto text = [&] { return row.Text(i++); };
    const auto number = [&] { return row.Integer(i++); };
    const auto flag = [&] { return row.Integer(i++) != 0; };
    Account a;
    a.id = text();
    a.gamerTag = text();
    a.coachName = text();
    a.isBot = flag();
    a.hasTeam = flag();
    a.teamCity = text();
    a.teamName = text();
    a.teamColor = text();
    a.teamLogo = text();
    a.teamVersion = number();
    a.trainingPoints = number();
    a.achievementLevel = number();
    a.pts = number();
    a.wins = number();
    a.loses = number();
    a.games = number();
    a.contestTitles = number();
    a.towerTitles = number();
    a.isKing = flag();
    a.franchiseId = number();
    a.energyDay = number();
    a.energy = number();
    a.sagaEnergy = number();
    a.tournamentEnergy = number();
    a.towerEnergy = number();
    a.roadTripEnergy = number();
    a.liveEventEnergy = number();
    a.weeklyLiveEventEnergy = number();
    a.ultimateTeamEnergy = number();
    a.liveEventPoints = number();
    a.weeklyLiveEventPoints = number();
    a.tournamentPoints = number();
    a.towerPoints = number();
    a.ultimateTeamPoints = number();
    a.roadTripPoints = number();
    a.tournamentHasNotified = flag();
    a.towerHasNotified = flag();
    a.tournamentLastPosition = number();
    a.towerLastPosition = number();
    a.lastSeasonElo = number();
    a.lastSeasonLeagueIndex = number();
    a.lastSeasonWorldRank = number();
    a.tournamentRegistered = flag();
    a.dailyEventId = text();
    a.dailyEventSide = number();
    a.weeklyEventId = number();
    a.weeklyEventSide = number();
    a.liveCurrency = number();
    a.towerLevel = number();
    a.towerMoney = number();
    a.towerChoiceDue = flag();
    a.towerMultiplier = number();
    a.isTowerChampion = flag();
    a.ultimateRound = number();
    a.ultimateDamage = number();
    a.ultimateTeamTitles = number();
    a.roadGems = number();
    a.roadNextGameMs = number();
    a.roadTargetGuild = text();
    a.guildId = text();
    return a;
}

Account Account::OnDay(std::int64_t today, const EnergyMaxima& maxima, std::int64_t ultimateHealth) const {
    Account account = *this;
    // A stored day equal to or after today changes nothing, so neither a second call on the same
    // day nor a clock set back refills again.
    if (energyDay >= today) return account;
    // One step however many days went by, and damage beyond the health is dropped: with health
    // 1000, damage 1200 in round 3 becomes damage 0 in round 4, while damage 900 carries over.
    if (ultimateDamage >= ultimateHealth) {
        account.ultimateDamage = 0;
        ++account.ultimateRound;
    }
    account.energyDay = today;
    // Energies are set, not added to, so what was left from an earlier day is not carried over.
    account.energy = maxima.ranked;
    account.sagaEnergy = maxima.saga;
    account.tournamentEnergy = maxima.tournament;
    account.towerEnergy = maxima.tower;
    account.roadTripEnergy = maxima.roadTrip;
    account.liveEventEnergy = maxima.liveEvent;
    account.weeklyLiveEventEnergy = maxima.weeklyLiveEvent;
    account.ultimateTeamEnergy = maxima.ultimateTeam;
    return account;
}

Account Account::InEvents(const std::string& dailyId, std::int64_t weeklyId) const {
    Account account = *this;
    // Points and side belong to the event id stored beside them, so a different id resets both.
    // The daily and weekly halves are tested apart: a new daily event leaves the weekly points
    // alone.
    if (dailyEventId != dailyId) {
        account.dailyEventId = dailyId;
        account.dailyEventSide = -1;
        account.liveEventPoints = 0;
    }
    if (weeklyEventId != weeklyId) {
        account.weeklyEventId = weeklyId;
        account.weeklyEventSide = -1;
        account.weeklyLiveEventPoints = 0;
    }
    return account;
}

// The place is passed in because finding it takes a query; league, division and player level are
// derived here from pts and games. A key added here also reaches the owner through Own.
nlohmann::json Account::Public(const MakerSettings& settings, std::int64_t worldRank) const {
    return {{"id", id},
            {"gamerTag", gamerTag},
            {"name", coachName},
            {"hasTeam", hasTeam},
            {"teamCity", teamCity},
            {"teamName", teamName},
            {"teamColor", teamColor},
            {"teamLogo", teamLogo},
            {"ranking", worldRank},
            {"worldwideRank", worldRank},
            {"pts", pts},
            {"wins", wins},
            {"loses", loses},
            {"mpTotalGamesPlayed", games},
            {"contestTitles", contestTitles},
            {"towerTitles", towerTitles},
            {"leagueIndex", settings.LeagueOf(pts)},
            {"divisionIndex", settings.DivisionOf(pts)},
            {"achievementLevel", achievementLevel},
            {"playerLevel", settings.PlayerLevelOf(games)},
            {"franchiseId", franchiseId},
            {"isKing", isKing},
            {"isFranchiseKing", false},
            {"isTowerChampion", isTowerChampion},
            {"isUltimateTeamChampion", false},
            {"ultimateTeamTitles", ultimateTeamTitles},
            {"lastSeasonElo", lastSeasonElo},
            {"lastSeasonLeagueIndex", lastSeasonLeagueIndex},
            {"lastSeasonWorldRank", lastSeasonWorldRank}};
}

nlohmann::json Account::Own(const MakerSettings& settings, std::int64_t worldRank,
                            std::int64_t tournamentRank) const {
    nlohmann::json json = Public(settings, worldRank);
    // On a row not passed through OnDay and InEvents first, the owner would see an earlier day's
    // energies and a finished event's points.
    json.update({{"tournamentRanking", tournamentRank},
                 {"energy", energy},
                 {"sagaEnergy", sagaEnergy},
                 {"tournamentEnergy", tournamentEnergy},
                 {"towerEnergy", towerEnergy},
                 {"roadTripEnergy", roadTripEnergy},
                 {"liveEventEnergy", liveEventEnergy},
                 {"weeklyLiveEventEnergy", weeklyLiveEventEnergy},
                 {"ultimateTeamEnergy", ultimateTeamEnergy},
                 {"liveEventPoints", liveEventPoints},
                 {"weeklyLiveEventPoints", weeklyLiveEventPoints},
                 {"tournamentPoints", tournamentPoints},
                 {"towerLevel", towerLevel},
                 {"towerMoney", towerMoney},
                 {"hasTowerChoiceToMake", towerChoiceDue},
                 {"isRegisteredForTournament", tournamentRegistered},
                 {"liveCurrency", liveCurrency},
                 {"ultimateTeamPoints", ultimateTeamPoints},
                 {"roadTripPoints", roadTripPoints},
                 {"roadHardCurrency", roadGems},
                 {"roadNextGameTime", roadNextGameMs},
                 {"guildId", guildId},
                 {"tournamentHasNotified", tournamentHasNotified},
                 {"towerHasNotified", towerHasNotified},
                 {"tournamentLastPosition", tournamentLastPosition},
                 {"towerLastPosition", towerLastPosition},
                 {"weeklyLiveEventSide", weeklyEventSide},
                 {"dailyLiveEventSide", dailyEventSide}});
    return json;
}

namespace {

// The where text is joined into the SQL, so it has to be a fixed fragment using $1, as the callers
// below pass; value is bound as that parameter.
std::optional<Account> OneAccount(ITransaction& transaction, const char* where, const std::string& value) {
    const auto found = transaction.Execute(
        std::string("SELECT ") + Account::COLUMNS + " FROM maker_accounts WHERE " + where, {value});
    if (found.rows.empty()) return std::nullopt;
    return Account::FromRow(found.rows[0]);
}

} // namespace

std::optional<Account> AccountOfPlayer(ITransaction& transaction, const std::string& playerId) {
    return OneAccount(transaction, "player_id = $1", playerId);
}

std::optional<Account> AccountOfId(ITransaction& transaction, const std::string& accountId) {
    return OneAccount(transaction, "id = $1", accountId);
}

std::optional<Account> AccountOfTag(ITransaction& transaction, const std::string& tag) {
    return OneAccount(transaction, "gamer_tag = $1", tag);
}

// Counts the accounts with strictly more points, so ties share a place: 50, 40, 40, 30 rank 1, 2,
// 2, 4. The points compared are those of the account passed, so a copy read before a change ranks
// by its old points. Without a team the answer is -1.
std::int64_t WorldRankOf(ITransaction& transaction, const Account& account) {
    if (!account.hasTeam) return -1;
    const auto above = transaction.Execute(
        "SELECT COUNT(*) FROM maker_accounts WHERE has_team = 1 AND pts > $1", {account.pts});
    return above.rows.at(0).Integer(0) + 1;
}

std::int64_t TournamentRankOf(ITransaction& transaction, const Account& account) {
    if (!account.tournamentRegistered) return 0;
    const auto above = transaction.Execute(
        "SELECT COUNT(*) FROM maker_accounts WHERE tournament_registered = 1 AND tournament_points > $1",
        {account.tournamentPoints});
    return above.rows.at(0).Integer(0) + 1;
}

std::optional<RankedAccount> RankedAccountOfPlayer(IStore& store, const std::string& playerId) {
    // The CASE expressions repeat the rules of WorldRankOf and TournamentRankOf and have to change
    // with them. The prefixes matter: inside a subquery a bare pts would mean the inner row's.
    const auto found = store.ReadStatement(
        std::string("SELECT ") + Account::COLUMNS +
            ", CASE WHEN a.has_team = 1 THEN (SELECT COUNT(*) FROM maker_accounts o WHERE o.has_team = 1 AND "
            "o.pts > a.pts) + 1 ELSE -1 END, CASE WHEN a.tournament_registered = 1 THEN (SELECT COUNT(*) FROM "
            "maker_accounts o WHERE o.tournament_registered = 1 AND o.tournament_points > a.tournament_points) + 1 "
            "ELSE 0 END FROM maker_accounts a WHERE a.player_id = $1",
        {playerId});
    if (found.rows.empty()) return std::nullopt;
    const auto& row = found.rows[0];
    // The two places come after COLUMNS, so counting from the end still finds them when COLUMNS
    // grows.
    const std::size_t places = row.columns.size() - 2;
    return RankedAccount{Account::FromRow(row), row.Integer(places), row.Integer(places + 1)};
}

namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
// Day 0, 1970-01-01, was a Thursday, so the first Monday is day 4.
constexpr std::int64_t kFirstMonday = 4;

} // namespace

std::int64_t WeekOf(std::int64_t nowMs) {
    // Days 4 to 10 are week 0 and day 11 starts week 1; the clamp puts days 0 to 3 in week 0 too.
    return std::max<std::int64_t>(0, DayOf(nowMs) - kFirstMonday) / 7;
}

std::int64_t DayOfWeek(std::int64_t nowMs) {
    // Day 13 gives 9 % 7 = 2, a Wednesday; without the clamp the days before the first Monday
    // would give negative remainders.
    return std::max<std::int64_t>(0, DayOf(nowMs) - kFirstMonday) % 7;
}

std::int64_t NextEndAfter(std::int64_t nowMs, int lengthDays) {
    const std::int64_t day = DayOf(nowMs);
    // The + 1 makes the end later than now even when now falls on one: with 7 days, day 10 ends at
    // day 11, and day 11 ends at day 18. Before the first Monday the end is that Monday itself.
    // lengthDays has to be above 0, as it divides.
    const std::int64_t periods = day < kFirstMonday ? 0 : (day - kFirstMonday) / lengthDays + 1;
    return (kFirstMonday + periods * lengthDays) * kDayMs;
}

// Follows the same rules as OnDay, so a change to one belongs in the other.
void RefillEnergy(ITransaction& transaction, const std::string& accountId, std::int64_t today,
                  const MakerSettings& settings) {
    const EnergyMaxima& maxima = settings.energy;
    // The energy_day test makes a repeat on the same day match no row, so it cannot restore energy
    // already spent. Both CASE tests see the damage as it was before the UPDATE, so setting it to
    // 0 does not hide the win from ultimate_round.
    transaction.Execute(
        "UPDATE maker_accounts SET energy_day = $2, energy = $3, saga_energy = $4, tournament_energy = $5, "
        "tower_energy = $6, road_trip_energy = $7, live_event_energy = $8, weekly_live_event_energy = $9, "
        "ultimate_team_energy = $10, "
        "ultimate_round = CASE WHEN ultimate_damage >= $11 THEN ultimate_round + 1 ELSE ultimate_round END, "
        "ultimate_damage = CASE WHEN ultimate_damage >= $11 THEN 0 ELSE ultimate_damage END "
        "WHERE id = $1 AND energy_day < $2",
        {accountId, today, std::int64_t{maxima.ranked}, std::int64_t{maxima.saga},
         std::int64_t{maxima.tournament}, std::int64_t{maxima.tower}, std::int64_t{maxima.roadTrip},
         std::int64_t{maxima.liveEvent}, std::int64_t{maxima.weeklyLiveEvent},
         std::int64_t{maxima.ultimateTeam}, settings.ultimate.healthPoints});
}

} // namespace xb::server

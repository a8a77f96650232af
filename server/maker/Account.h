#pragma once
// An online account as the maker server keeps it, read in one SELECT, and the
// two ways it is shown: whole to its owner, and as the public projection every
// other player sees (team identity, record, levels, ranks, titles, franchise,
// champion marks: no energies, currencies, team, sides or flags).

#include "frame/ServiceClock.h"
#include "maker/MakerSettings.h"
#include "store/IStore.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace xb::server {

struct Account {
    // The columns the SELECTs below read, in FromRow's order.
    static const char* const COLUMNS;

    std::string id;
    std::string gamerTag;
    std::string coachName;
    bool isBot = false;
    bool hasTeam = false;
    std::string teamCity;
    std::string teamName;
    std::string teamColor;
    std::string teamLogo;
    std::int64_t teamVersion = 0;
    std::int64_t trainingPoints = 0;
    std::int64_t achievementLevel = 0;
    std::int64_t pts = 0;
    std::int64_t wins = 0;
    std::int64_t loses = 0;
    std::int64_t games = 0;
    std::int64_t contestTitles = 0;
    std::int64_t towerTitles = 0;
    bool isKing = false;
    std::int64_t franchiseId = -1;
    std::int64_t energyDay = 0;
    std::int64_t energy = 0;
    std::int64_t sagaEnergy = 0;
    std::int64_t tournamentEnergy = 0;
    std::int64_t towerEnergy = 0;
    std::int64_t roadTripEnergy = 0;
    std::int64_t liveEventEnergy = 0;
    std::int64_t weeklyLiveEventEnergy = 0;
    std::int64_t ultimateTeamEnergy = 0;
    std::int64_t liveEventPoints = 0;
    std::int64_t weeklyLiveEventPoints = 0;
    std::int64_t tournamentPoints = 0;
    std::int64_t towerPoints = 0;
    std::int64_t ultimateTeamPoints = 0;
    std::int64_t roadTripPoints = 0;
    bool tournamentHasNotified = true;
    bool towerHasNotified = true;
    std::int64_t tournamentLastPosition = -1;
    std::int64_t towerLastPosition = -1;
    std::int64_t lastSeasonElo = 0;
    std::int64_t lastSeasonLeagueIndex = -1;
    std::int64_t lastSeasonWorldRank = 0;
    bool tournamentRegistered = false;
    std::string dailyEventId;
    std::int64_t dailyEventSide = -1;
    std::int64_t weeklyEventId = -1;
    std::int64_t weeklyEventSide = -1;
    std::int64_t liveCurrency = 0;
    std::int64_t towerLevel = 0;
    std::int64_t towerMoney = 0;
    bool towerChoiceDue = false;
    std::int64_t towerMultiplier = 1;
    bool isTowerChampion = false;
    std::int64_t ultimateRound = 0;
    std::int64_t ultimateDamage = 0;
    std::int64_t ultimateTeamTitles = 0;
    // The road trip's gems, the arrival of the trip under way (0 for none)
    // and the guild it goes against; the guild the account belongs to.
    std::int64_t roadGems = 0;
    std::int64_t roadNextGameMs = 0;
    std::string roadTargetGuild;
    std::string guildId;

    static Account FromRow(const SqlRow& row);
    // The energies as they stand on `today` (days since 1970-01-01 UTC): the
    // maxima once the day has turned since they were last spent; a beaten
    // ultimate opponent gives way to the next at the same turn.
    Account OnDay(std::int64_t today, const EnergyMaxima& maxima, std::int64_t ultimateHealth) const;
    // The live events' points and sides as they stand in the running events:
    // none yet in an event the account has not played.
    Account InEvents(const std::string& dailyEventId, std::int64_t weeklyEventId) const;
    nlohmann::json Public(const MakerSettings& settings, std::int64_t worldRank) const;
    nlohmann::json Own(const MakerSettings& settings, std::int64_t worldRank, std::int64_t tournamentRank) const;
};

// The account of a backend player; none before "users/login".
std::optional<Account> AccountOfPlayer(ITransaction& transaction, const std::string& playerId);
std::optional<Account> AccountOfId(ITransaction& transaction, const std::string& accountId);
// By gamer tag, bots included.
std::optional<Account> AccountOfTag(ITransaction& transaction, const std::string& tag);
// Place among the accounts with a team by points, from 1.
std::int64_t WorldRankOf(ITransaction& transaction, const Account& account);
// Place among the coaches registered for the franchise tournament by its
// points, from 1; 0 for a coach not registered.
std::int64_t TournamentRankOf(ITransaction& transaction, const Account& account);
// An account with its world and tournament places, as `WorldRankOf` and
// `TournamentRankOf` give them.
struct RankedAccount {
    Account account;
    std::int64_t worldRank = -1;
    std::int64_t tournamentRank = 0;
};
// The account of a backend player and its places read in one statement; none before "users/login".
std::optional<RankedAccount> RankedAccountOfPlayer(IStore& store, const std::string& playerId);
// Weeks since Monday 1970-01-05; the weekly events turn on Mondays.
std::int64_t WeekOf(std::int64_t nowMs);
// Days since this week's Monday, 0 to 6.
std::int64_t DayOfWeek(std::int64_t nowMs);
// The first end after `nowMs` of periods `lengthDays` long from that Monday:
// midnight UTC, a Monday for whole weeks.
std::int64_t NextEndAfter(std::int64_t nowMs, int lengthDays);
// Gives the day's energies to an account whose day has turned, and the next
// ultimate opponent when the last one is beaten.
void RefillEnergy(ITransaction& transaction, const std::string& accountId, std::int64_t today,
                  const MakerSettings& settings);

} // namespace xb::server

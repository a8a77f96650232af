/*
 * Copies a player's running season counters into a flat record and works out the rates from those
 * copies on demand. Both public constructors hand the shared counts to the private one and then
 * fill in their own half, so the other half stays at 0. The record has to be built before the
 * season-end fold, which zeroes the very counters it reads.
 */
#include "sports/baseball/BaseballPlayerHistory.h"

#include "model/StringExtensions.h"

#include <utility>

namespace xb {
namespace {

// The int counts arrive here as doubles, so 30 hits in 100 at-bats give 0.3 instead of a truncated
// 0. A zero divisor gives 0, which keeps infinity and NaN out of the rates.
double Ratio(double value, double divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

} // namespace

BaseballPlayerHistory::BaseballPlayerHistory(const BaseballPlayer& player, std::string teamId)
    : PlayerId(player.Id), TeamId(std::move(teamId)), SeasonGames(player.SeasonGames),
      SeasonHits(player.seasonHits), SeasonRuns(player.seasonRuns), SeasonHomeruns(player.seasonHomeruns),
      SeasonWalks(player.seasonWalks), SeasonStrikeouts(player.seasonStrikeouts),
      SeasonErrors(player.SeasonErrors) {}

BaseballPlayerHistory::BaseballPlayerHistory(const BaseballBatter& batter, std::string teamId,
                                             double averageRunsPerOut)
    : BaseballPlayerHistory(static_cast<const BaseballPlayer&>(batter), std::move(teamId)) {
    SeasonAtBat = batter.seasonAtBat;
    SeasonDoubles = batter.seasonDoubleHits;
    SeasonTriples = batter.seasonTripleHits;
    SeasonStealAttempts = batter.seasonStealsAttempts;
    SeasonStealMades = batter.seasonSteals;
    SeasonRbis = batter.seasonRbi;
    // WAR is stored, unlike the rates, because the league average it is measured against is not
    // kept in the record.
    SeasonWar = batter.GetSeasonWar(averageRunsPerOut);
}

BaseballPlayerHistory::BaseballPlayerHistory(const BaseballPitcher& pitcher, std::string teamId,
                                             double leagueAverageRa9)
    : BaseballPlayerHistory(static_cast<const BaseballPlayer&>(pitcher), std::move(teamId)) {
    SeasonInnings = pitcher.SeasonInningsPlayed;
    SeasonWins = pitcher.SeasonWins;
    SeasonLoses = pitcher.SeasonLoses;
    SeasonSaves = pitcher.SeasonSaves;
    SeasonSaveAttempts = pitcher.SeasonSavesAttempts;
    SeasonNotEarnedRuns = pitcher.SeasonNotEarnedRuns;
    SeasonQualityStarts = pitcher.SeasonQualityStartsCount;
    SeasonWar = pitcher.GetSeasonWar(leagueAverageRa9);
}

double BaseballPlayerHistory::SeasonAverage() const {
    return Ratio(SeasonHits, SeasonAtBat);
}

double BaseballPlayerHistory::SeasonObp() const {
    if (SeasonAtBat == 0) return 0;
    return Ratio(static_cast<double>(SeasonHits) + SeasonWalks,
                 static_cast<double>(SeasonAtBat) + SeasonWalks);
}

double BaseballPlayerHistory::SeasonSluggingAverage() const {
    // SeasonHits already counts one base for every hit, so a double adds 1 more, a triple 2 and a
    // homerun 3. Ten hits with 2 doubles, 1 triple and 1 homerun make 10 + 2 + 2 + 3 = 17 bases.
    const double totalBases =
        static_cast<double>(SeasonHits) + SeasonDoubles + 2.0 * SeasonTriples + 3.0 * SeasonHomeruns;
    return Ratio(totalBases, SeasonAtBat);
}

double BaseballPlayerHistory::SeasonOps() const {
    return SeasonAtBat == 0 ? 0 : SeasonObp() + SeasonSluggingAverage();
}

int BaseballPlayerHistory::SeasonStealsPercentage() const {
    // Whole-number arithmetic: 29 of 100 is 29, where doubles would give 28.99...
    if (SeasonStealAttempts == 0) return 0;
    // Multiplying before dividing keeps the percentage, which is cut and not rounded: 2 of 3 gives
    // 66.
    return static_cast<int>(static_cast<long long>(SeasonStealMades) * 100 / SeasonStealAttempts);
}

double BaseballPlayerHistory::SeasonWhip() const {
    return Ratio(static_cast<double>(SeasonHits) + SeasonWalks, SeasonInnings);
}

double BaseballPlayerHistory::SeasonEra() const {
    // 20 runs in 60 innings give 3.0.
    return Ratio(SeasonRuns, SeasonInnings) * 9;
}

double BaseballPlayerHistory::SeasonK9() const {
    return Ratio(SeasonStrikeouts * 9.0, SeasonInnings);
}

double BaseballPlayerHistory::SeasonBb9() const {
    return Ratio(SeasonWalks * 9.0, SeasonInnings);
}

std::string BaseballPlayerHistory::ToString() const {
    return StringExtensions::Format("History for {0} playing for {1} in {2} games", PlayerId, TeamId,
                                    SeasonGames);
}

} // namespace xb

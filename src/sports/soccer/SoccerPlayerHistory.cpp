/*
 * Copies a player's season counters into a record of their own and works out rates from that copy,
 * so later changes to the player do not reach it.
 */
#include "sports/soccer/SoccerPlayerHistory.h"

namespace xb {
namespace {

double Ratio(double part, double whole) {
    return whole == 0 ? 0 : part / whole;
}

} // namespace

// The club comes from the caller, not from the player.
SoccerPlayerHistory::SoccerPlayerHistory(const SoccerPlayer& player, std::string teamId)
    : PlayerId(player.Id), TeamId(std::move(teamId)), SeasonGames(player.SeasonGames),
      SeasonGoals(player.SeasonGoals), SeasonShots(player.SeasonShots),
      SeasonShotsOnTarget(player.SeasonShotsOnTarget), SeasonXg(player.SeasonXg),
      SeasonAssists(player.SeasonAssists), SeasonPassesAttempts(player.SeasonPassesAttempts),
      SeasonPassesMade(player.SeasonPassesMade), SeasonFouls(player.SeasonFouls),
      SeasonYellowCards(player.SeasonYellowCards), SeasonRedCards(player.SeasonRedCards),
      SeasonStops(player.SeasonStops), SeasonInterceptions(player.SeasonInterceptions),
      GoalieSeasonWins(player.GoalieSeasonWins), GoalieSeasonDraws(player.GoalieSeasonDraws),
      GoalieSeasonLoses(player.GoalieSeasonLoses), GoalieSeasonCleanSheets(player.GoalieSeasonCleanSheets) {}

double SoccerPlayerHistory::GetSeasonPassingCompletion() const {
    return Ratio(SeasonPassesMade, SeasonPassesAttempts);
}

double SoccerPlayerHistory::GetSeasonShootingPercentage() const {
    // Divides by all shots, not just those on target.
    return Ratio(SeasonGoals, SeasonShots);
}

double SoccerPlayerHistory::GetSeasonInterceptionsPerGame() const {
    return Ratio(SeasonInterceptions, SeasonGames);
}

double SoccerPlayerHistory::GetSeasonSavePercentage() const {
    const int shotsOnTarget = GetGoalieSeasonShotsOnTarget();
    // Needs its own zero test, because 1 minus a Ratio of 0 would credit a goalkeeper who faced no
    // shot with a perfect 1. With 3 goals let in and 9 stops it gives 1 - 3/12, or 0.75; the cast
    // prevents integer division.
    return shotsOnTarget == 0 ? 0 : 1 - static_cast<double>(SeasonGoals) / shotsOnTarget;
}

double SoccerPlayerHistory::GetSeasonCleanSheetPercentage() const {
    return Ratio(GoalieSeasonCleanSheets, SeasonGames);
}

} // namespace xb

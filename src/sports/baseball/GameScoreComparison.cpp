/*
 * Turns a finished game into side-by-side rows and a shareable sentence. The six statistic getters
 * each hand their own test to one shared counting walk over a side's entries, so what counts as a
 * hit, walk or steal is decided in those tests alone. GetRows calls them once per side and drops
 * the rows with nothing to show, while GetShareText works from the final score only. Nothing is
 * stored between calls.
 */
#include "sports/baseball/GameScoreComparison.h"

#include "model/IStringProvider.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballGameScore.h"

namespace xb {
namespace {

// The inning key plays no part in the total, and an empty map gives 0.
template <typename Match> int Count(const GameHitsByInning& hitsResults, Match match) {
    int count = 0;
    for (const auto& [inning, list] : hitsResults)
        for (const GameHit& hit : list)
            if (match(hit)) ++count;
    return count;
}

} // namespace

int GameScoreComparison::GetHitsStats(const GameHitsByInning& hitsResults) {
    return Count(hitsResults, [](const GameHit& hit) { return hit.IsHit(); });
}

int GameScoreComparison::GetHrStats(const GameHitsByInning& hitsResults) {
    return Count(hitsResults, [](const GameHit& hit) { return hit.result == GameHit::HOMERUN; });
}

int GameScoreComparison::GetWalksStats(const GameHitsByInning& hitsResults) {
    return Count(hitsResults, [](const GameHit& hit) { return hit.result == GameHit::WALK; });
}

// A STEAL entry is also written for a runner who was caught, so the result alone is not enough:
// three STEAL entries with one caught count as 2.
int GameScoreComparison::GetStealsStats(const GameHitsByInning& hitsResults) {
    return Count(hitsResults,
                 [](const GameHit& hit) { return hit.result == GameHit::STEAL && !hit.IsCaughtStealing; });
}

int GameScoreComparison::GetKStats(const GameHitsByInning& hitsResults) {
    return Count(hitsResults, [](const GameHit& hit) { return hit.result == GameHit::STRIKEOUT; });
}

int GameScoreComparison::GetErrorStats(const GameHitsByInning& hitsResults) {
    return Count(hitsResults, [](const GameHit& hit) { return hit.result == GameHit::ERROR; });
}

// Both hit maps must be set, because they are dereferenced before anything is counted.
std::vector<GameScoreComparisonRow> GameScoreComparison::GetRows(const BaseballGameScore& gameScore) {
    const GameHitsByInning& home = *gameScore.HomeHitResults;
    const GameHitsByInning& visitor = *gameScore.VisitorHitResults;
    // The last two rows swap the sides on purpose. If the home batters struck out 9 times and the
    // visitors 6, the strikeout row reads home 6, visitor 9.
    const GameScoreComparisonRow all[] = {
        {"box_score_score", gameScore.homeTeamScore, gameScore.visitorTeamScore},
        {"hits", GetHitsStats(home), GetHitsStats(visitor)},
        {"batter_rankings_home_runs", GetHrStats(home), GetHrStats(visitor)},
        {"walks", GetWalksStats(home), GetWalksStats(visitor)},
        {"box_score_steals_success", GetStealsStats(home), GetStealsStats(visitor)},
        {"draft_strikeouts", GetKStats(visitor), GetKStats(home)},
        {"player_details_advanced_errors", GetErrorStats(visitor), GetErrorStats(home)},
    };
    std::vector<GameScoreComparisonRow> rows;
    // One value above 0 is enough, so a 3-0 row stays. The number of rows varies, so identify a
    // row by its labelKey and not by its position.
    for (const GameScoreComparisonRow& row : all)
        if (row.homeValue > 0 || row.visitorValue > 0) rows.push_back(row);
    return rows;
}

std::string GameScoreComparison::GetShareText(const IStringProvider& strings, const BaseballGameScore& gameScore,
                                              const BaseballTeam& homeTeam, const BaseballTeam& visitorTeam) {
    // The score stays home first even when the visitors win, as in 2-5, whereas the adjective is
    // asked for with the winner's score first.
    const std::string score = std::to_string(gameScore.homeTeamScore) + "-" + std::to_string(gameScore.visitorTeamScore);
    const std::string adjective =
        Strings::getAdjectiveForScore(strings, gameScore.WinnerScore(), gameScore.LoserScore());
    return StringExtensions::Format(strings.GetString("share_gamescore"), homeTeam.teamCompleteName(),
                                    visitorTeam.teamCompleteName(), adjective, score);
}

} // namespace xb

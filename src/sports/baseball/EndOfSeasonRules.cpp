/*
 * Turns a finished season into the place, stars, text keys and scores shown to the coach.
 * Summarize gathers the figures for one team, with RankingKey and TierBonus choosing the wording
 * and its argument from the playoff place. The other functions are independent lookups for the
 * victory text, the career's end and the leaderboard.
 */
#include "sports/baseball/EndOfSeasonRules.h"

#include "model/NumberExtensions.h"
#include "model/SeasonConfig.h"
#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/SeasonHubRules.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// A place below 1 means no playoffs. College mode is tested before dynamic difficulty, so it wins
// when both hold; a champion with dynamic difficulty alone gets "end_season_label_cup_dynamic".
std::string RankingKey(const BaseballSeason& season, int playoffPlace) {
    if (playoffPlace < 1) return "end_season_label_no_playoffs";
    const std::string stem = playoffPlace == 1 ? "end_season_label_cup" : "end_season_label_playoffs";
    if (season.IsCollegeMode()) return stem + "_college";
    if (season.SeasonConfig && season.SeasonConfig->IsDynamicDifficultyOn) return stem + "_dynamic";
    return stem;
}

std::string TierBonus(const BaseballSeason& season, int playoffPlace) {
    if (season.IsHardMode()) return "0";
    return playoffPlace == 1 ? "1.5" : "0.5";
}

} // namespace

EndOfSeasonSummary EndOfSeasonRules::Summarize(BaseballSeason& season, const std::string& teamId) {
    const auto stats = season.GetTeamStatsById(teamId);
    // Checked before anything is read, as stats is dereferenced below.
    if (!stats || !season.GetBaseballTeamById(teamId))
        throw std::invalid_argument("The season has no team " + teamId);
    EndOfSeasonSummary summary;
    summary.playoffPlace = season.GetTeamPlayoffsRanking(teamId);
    // Only one team is asked about, so its conference place is the first element.
    summary.place = summary.playoffPlace >= 1 ? summary.playoffPlace
                                              : SeasonHubRules::ConferencePlaces(season, {teamId})[0];
    // A sixth place would give -2, which is raised to 0.
    summary.stars = std::max(0, 4 - summary.place);
    const double percentage = stats->Percentage();
    summary.rankingKey = RankingKey(season, summary.playoffPlace);
    summary.rankingArgs = {NumberExtensions::ToPercentageString(percentage)};
    if (summary.playoffPlace >= 1) summary.rankingArgs.push_back(TierBonus(season, summary.playoffPlace));
    // Exactly 0.5 keeps the job.
    summary.isFired = season.IsChallengeMode() && percentage < CHALLENGE_MIN_PERCENTAGE;
    // The firing text replaces even a playoff text and takes no arguments, so those gathered above
    // are dropped. Place and stars stay as computed.
    if (summary.isFired) {
        summary.rankingKey = "end_season_fired";
        summary.rankingArgs.clear();
    }
    summary.seasonScore = season.GetSeasonScore(teamId);
    return summary;
}

int EndOfSeasonRules::CupTitles(const SportsTeam& champion) {
    const auto& titles = champion.ListTeamTitles;
    return static_cast<int>(
               std::count(titles.begin(), titles.end(), SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) +
           1;
}

// The "fourth" text serves 4 to 9 cups and the "dozen" text starts at 10.
std::string EndOfSeasonRules::VictoryKey(int cupTitles) {
    if (cupTitles <= 1) return "end_season_victory_first";
    if (cupTitles == 2) return "end_season_victory_second";
    if (cupTitles == 3) return "end_season_victory_third";
    if (cupTitles < 10) return "end_season_victory_fourth";
    return "end_season_victory_dozen";
}

int EndOfSeasonRules::LeaderboardScore(int seasonScore) {
    // Only the top is capped: 1620 becomes 1500, and a negative score passes unchanged.
    return std::min(seasonScore, LEADERBOARD_MAX_SCORE);
}

bool EndOfSeasonRules::IsScenarioOver(const BaseballSeason& season, int seasonsCount) {
    const auto& config = season.SeasonConfig;
    // With MaxSeasons at 10, a count of 9 goes on and 10 ends it. Without a config the career has
    // no limit.
    return config && config->IsTimeLimited && seasonsCount >= config->MaxSeasons;
}

std::string EndOfSeasonRules::LeaderboardSuffix(const BaseballSeason& season) {
    if (season.IsCollegeMode()) return "_college";
    // Extreme is tested before hard, so a season that is both gets "_extreme".
    if (season.SeasonConfig && season.SeasonConfig->IsExtremeMode) return "_extreme";
    if (season.IsHardMode()) return "_hard";
    return "";
}

} // namespace xb

/*
 * Decides whether a season may post to the leaderboards, and turns a game into the numbers of one
 * team's line. Nothing is stored between calls: the methods work only from the objects passed in.
 * GetGameLine does not ask CanPostGameStats, so eligibility is the caller's check.
 */
#include "online/LeaderboardPosts.h"

#include "model/Season.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameHelper.h"

namespace xb {

// One special setting is enough to refuse the season. A season without a config is judged by a
// default-constructed SeasonConfig, so the null pointer is never followed.
bool LeaderboardPosts::CanPostGameStats(const Season& season, bool hasEnabledLeaderboards, bool isCheater) {
    if (!hasEnabledLeaderboards || isCheater) return false;
    const SeasonConfig defaults;
    const SeasonConfig& c = season.SeasonConfig ? *season.SeasonConfig : defaults;
    return !c.IsGodMode && !c.IsDynamicDifficultyOn && !c.IsMyFranchisePlayerMode &&
           c.SpecialSelectedGameMode == SeasonConfig::SpecialGameMode::None && !season.AreSkillsEnabled() &&
           !c.IsShortSeason && !c.Is16TeamsLeague && c.ScenarioId.empty();
}

std::optional<LeaderboardPosts::GameLine> LeaderboardPosts::GetGameLine(const BaseballGame& game,
                                                                        const std::string& teamId) {
    const bool isHome = game.HomeTeam && game.HomeTeam->Id == teamId;
    const bool isVisitor = game.VisitorTeam && game.VisitorTeam->Id == teamId;
    if (!isHome && !isVisitor) return std::nullopt;
    // Results are stored by batting side, so homeHitResults serves the home team's home runs and
    // the visitors' pitching score.
    const auto& batting = isHome ? game.homeHitResults : game.visitorHitResults;
    // The other side's half-innings hold the team's pitchers.
    const auto& pitching = isHome ? game.visitorHitResults : game.homeHitResults;
    GameLine line;
    line.points = game.GetTeamScore(teamId);
    if (batting)
        for (const auto& [inning, hits] : *batting)
            for (const auto& hit : hits)
                if (hit.result == GameHit::HOMERUN) ++line.homeRuns;
    if (pitching) line.pitcherGameScore = BaseballGameHelper::GetGameScoreForStarter(*pitching);
    return line;
}

// The first match wins, so the order of the tests matters.
std::string LeaderboardPosts::GetSeasonScoreSuffix(const Season& season) {
    if (season.IsCollegeMode()) return "_college";
    if (season.IsExtremeMode()) return "_extreme";
    if (season.IsHardMode()) return "_hard";
    return "";
}

} // namespace xb

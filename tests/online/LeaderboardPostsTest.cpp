// Which seasons may reach the online leaderboards, under which suffix, and
// the user's line of a game.

#include "online/LeaderboardPosts.h"

#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"

#include <functional>
#include <gtest/gtest.h>

namespace xb {
namespace {

// The config is made before `configure` runs, because the callback gets a reference to it. Every
// call builds a fresh one, so a case can't leave its flags to the next, and whatever a case
// doesn't set keeps the default of SeasonConfig.
BaseballSeason SeasonWith(const std::function<void(SeasonConfig&)>& configure) {
    BaseballSeason season;
    season.SeasonConfig = std::make_shared<SeasonConfig>();
    configure(*season.SeasonConfig);
    return season;
}

TEST(LeaderboardPostsTest, OnlyAPlainSeasonPostsItsGames) {
    struct Case {
        const char* name;
        std::function<void(SeasonConfig&)> configure;
        bool canPost;
    };
    using Mode = SeasonConfig::SpecialGameMode;
    // Each refused row changes one setting on an otherwise default config, so a rule that is no
    // longer checked fails exactly its own row. Hard mode and coach career are the settings that
    // don't bar posting.
    const Case cases[] = {
        {"plain", [](SeasonConfig&) {}, true},
        {"hard and coach career", [](SeasonConfig& c) { c.IsHardMode = c.IsCoachCareerMode = true; }, true},
        {"god mode", [](SeasonConfig& c) { c.IsGodMode = true; }, false},
        {"dynamic difficulty", [](SeasonConfig& c) { c.IsDynamicDifficultyOn = true; }, false},
        {"franchise player", [](SeasonConfig& c) { c.IsMyFranchisePlayerMode = true; }, false},
        {"college", [](SeasonConfig& c) { c.SpecialSelectedGameMode = Mode::College; }, false},
        {"arcade", [](SeasonConfig& c) { c.SpecialSelectedGameMode = Mode::Arcade; }, false},
        {"skills", [](SeasonConfig& c) { c.AreSkillsForcedEnabled = true; }, false},
        {"short season", [](SeasonConfig& c) { c.IsShortSeason = true; }, false},
        {"16 teams", [](SeasonConfig& c) { c.Is16TeamsLeague = true; }, false},
        {"scenario", [](SeasonConfig& c) { c.ScenarioId = "SCN03"; }, false},
    };
    for (const auto& c : cases) {
        const auto season = SeasonWith(c.configure);
        EXPECT_EQ(LeaderboardPosts::CanPostGameStats(season, true, false), c.canPost) << c.name;
    }
    // This season may post when the arguments are true and false, so each refusal below comes from
    // the one argument that was flipped.
    const auto plain = SeasonWith([](SeasonConfig&) {});
    EXPECT_FALSE(LeaderboardPosts::CanPostGameStats(plain, false, false)) << "leaderboards off";
    EXPECT_FALSE(LeaderboardPosts::CanPostGameStats(plain, true, true)) << "flagged player";
}

TEST(LeaderboardPostsTest, TheSuffixNamesTheDifficultyAndCollegeComesFirst) {
    using Mode = SeasonConfig::SpecialGameMode;
    // Rows with two settings pin the precedence: extreme together with hard gives "_extreme", and
    // college together with extreme gives "_college". Checking hard mode first would fail the
    // third row.
    const std::pair<std::function<void(SeasonConfig&)>, const char*> cases[] = {
        {[](SeasonConfig&) {}, ""},
        {[](SeasonConfig& c) { c.IsHardMode = true; }, "_hard"},
        {[](SeasonConfig& c) { c.IsHardMode = c.IsExtremeMode = true; }, "_extreme"},
        {[](SeasonConfig& c) {
             c.IsExtremeMode = true;
             c.SpecialSelectedGameMode = Mode::College;
         },
         "_college"},
    };
    for (const auto& [configure, suffix] : cases)
        EXPECT_EQ(LeaderboardPosts::GetSeasonScoreSuffix(SeasonWith(configure)), suffix) << suffix;
}

TEST(LeaderboardPostsTest, TheLineCountsTheTeamsRunsAndHomeRunsOnItsOwnSide) {
    // The sides differ in every count, 6 runs and 2 home runs against 2 runs and 1 home run, so a
    // line read from the wrong side can't pass.
    BaseballGame game;
    game.HomeTeam = std::make_shared<BaseballTeam>();
    game.HomeTeam->Id = "H";
    game.VisitorTeam = std::make_shared<BaseballTeam>();
    game.VisitorTeam->Id = "V";
    game.HomeTeamScore = 6;
    game.VisitorTeamScore = 2;
    // Both teams' hits carry the same hitter id, so the side can only be told from the map a hit
    // lies in.
    auto hit = [](int result) { return GameHit("P1", result); };
    game.homeHitResults = std::make_shared<GameHitsByInning>();
    (*game.homeHitResults)[1] = {hit(GameHit::HOMERUN), hit(GameHit::SINGLE)};
    (*game.homeHitResults)[4] = {hit(GameHit::HOMERUN)};
    game.visitorHitResults = std::make_shared<GameHitsByInning>();
    (*game.visitorHitResults)[1] = {hit(GameHit::PITCHING), hit(GameHit::HOMERUN)};

    const auto home = LeaderboardPosts::GetGameLine(game, "H");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->points, 6);
    EXPECT_EQ(home->homeRuns, 2);
    // The home starter is judged by what the visitors hit, hence the opposite side's map.
    EXPECT_EQ(home->pitcherGameScore, BaseballGameHelper::GetGameScoreForStarter(*game.visitorHitResults));
    const auto visitor = LeaderboardPosts::GetGameLine(game, "V");
    ASSERT_TRUE(visitor);
    EXPECT_EQ(visitor->points, 2);
    EXPECT_EQ(visitor->homeRuns, 1);
    // An id matching neither team gives no line at all, not a line of zeros.
    EXPECT_FALSE(LeaderboardPosts::GetGameLine(game, "X")) << "a team that did not play";
}

} // namespace
} // namespace xb

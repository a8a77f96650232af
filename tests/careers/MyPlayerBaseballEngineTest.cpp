// The baseball rules of the franchise-player career: approvals, the points of
// a game and the conditions of badges and sponsor rewards.

#include "sports/baseball/MyPlayerBaseballEngine.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerItem.h"
#include "careers/MyPlayerMetadata.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameStats.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;

// The fixture gives every test its own rules engine, batter, pitcher and career record, because
// gtest builds a new object for each one. Values set in one test therefore never reach another,
// but they do carry over from case to case within a loop.
class MyPlayerBaseballEngineTest : public ::testing::Test {
protected:
    // Both players need season games here: with none, the coach and the teammates answer 0, and
    // the range checks below would test nothing.
    MyPlayerBaseballEngineTest() {
        batter.SeasonGames = 10;
        pitcher.SeasonGames = 10;
    }
    MyPlayerBaseballEngine rules;
    BaseballBatter batter;
    BaseballPitcher pitcher;
    MyFranchisePlayer record;
};

// The score is held between 1 and 100, and the cases lie on both edges and beyond them. 32 of 100
// is .320 and gives 100, and .400 gives no more; .200 already gives 1, as does .100. No at bats
// must give 1 too, not a division by zero.
TEST_F(MyPlayerBaseballEngineTest, TeammatesFollowABattersAverageFromTwoHundredToThreeTwenty) {
    const std::tuple<int, int, int> cases[] = {
        {32, 100, 100}, {40, 100, 100}, {20, 100, 1}, {10, 100, 1}, {0, 0, 1}};
    for (const auto& [hits, atBats, expected] : cases) {
        batter.seasonHits = hits;
        batter.seasonAtBat = atBats;
        EXPECT_EQ(rules.GetApprovalTeammatesScore(batter), expected) << hits << "/" << atBats;
    }
}

// An ERA of 1.0 gives 100, 6.0 gives 50 and 10.9 gives 1, which fits ten points lost per earned
// run. NaN and both infinities fall to 1, while the finite -1e300 is merely a very low ERA and is
// held at 100. A clamp alone would send negative infinity to 100, so non-finite values need their
// own answer.
TEST_F(MyPlayerBaseballEngineTest, TeammatesOfAPitcherReadHisBaseEraAndABadEraGivesTheLowerBound) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::tuple<double, int> cases[] = {{1.0, 100}, {0.0, 100}, {6.0, 50},
                                             {10.9, 1},  {11.0, 1},  {std::nan(""), 1},
                                             {inf, 1},   {-inf, 1},  {-1e300, 100}};
    for (const auto& [era, expected] : cases) {
        pitcher.BaseCareerEra = era;
        EXPECT_EQ(rules.GetApprovalTeammatesScore(pitcher), expected) << era;
    }
}

// An elite batter still gets 10 from the fans, so the 0 of the others comes from the missing games
// and not from the player.
TEST_F(MyPlayerBaseballEngineTest, WithoutSeasonGamesOnlyTheFansHaveAnOpinion) {
    batter.SeasonGames = 0;
    batter.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    EXPECT_EQ(rules.GetApprovalCoachScore(batter), 0);
    EXPECT_EQ(rules.GetApprovalTeammatesScore(batter), 0);
    EXPECT_EQ(rules.GetApprovalFansScore(batter, record, nullptr), 10);
}

// Ten home runs in 90 at bats and 10 walks already reach 100, and 25 stay there. None gives 1,
// which keeps a weak hitter apart from the 0 of a player without games.
TEST_F(MyPlayerBaseballEngineTest, TheCoachReadsABattersHomeRunRatio) {
    batter.seasonAtBat = 90;
    batter.seasonWalks = 10;
    const std::tuple<int, int> cases[] = {{0, 1}, {10, 100}, {25, 100}};
    for (const auto& [homeRuns, expected] : cases) {
        batter.seasonHomeruns = homeRuns;
        EXPECT_EQ(rules.GetApprovalCoachScore(batter), expected) << homeRuns;
    }
}

TEST_F(MyPlayerBaseballEngineTest, FansGiveAnAllStarThirtyAndAnItemCannotLeaveOneToHundred) {
    batter.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    EXPECT_EQ(rules.GetApprovalFansScore(batter, record, nullptr), 30);
    MyPlayerItem item;
    // The bonus is added to the 30 of the level before the limits apply: 30 + 5 is 35, 530 is cut
    // to 100 and -470 is raised to 1.
    const std::tuple<int, int> cases[] = {{5, 35}, {500, 100}, {-500, 1}};
    for (const auto& [bonus, expected] : cases) {
        item.FansBonus = bonus;
        EXPECT_EQ(rules.GetApprovalFansScore(batter, record, &item), expected) << bonus;
    }
    // Titles add to the level's points, so the sum of 21 below is written out term by term.
    pitcher.ListTitles = {BaseballPitcher::PITCHER_TITLE_MVP, BaseballPitcher::PITCHER_TITLE_K_TITLE, 1};
    pitcher.PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    EXPECT_EQ(rules.GetApprovalFansScore(pitcher, record, nullptr), 5 + 10 + 5 + 1);
}

TEST_F(MyPlayerBaseballEngineTest, AGameEarnsItsScoreTimesTheMultiplierButNeverLessThanNothing) {
    MyPlayerMetadata metadata;
    metadata.GameScoreMultiplierForBonus = 3;
    const BaseballGameStats good(4, 3, 2, 1, 1, 3, 0, 1);
    // The expected value uses the line's own game score, so this checks the multiplier and leaves
    // the score's formula to other tests.
    EXPECT_EQ(rules.OnGameEnd(record, batter, &good, metadata), 3 * good.GetBatterGamescore());
    EXPECT_EQ(record.LastGameStats2, 3);
    const BaseballGameStats shelled(2.0, 12, 10, 5, 0);
    // The outing must really score below zero, otherwise the 0 expected next would not show that a
    // negative result is cut off.
    ASSERT_LT(shelled.GetPitcherGamescore(), 0);
    EXPECT_EQ(rules.OnGameEnd(record, pitcher, &shelled, metadata), 0);
    EXPECT_TRUE(record.HasToPitchTrain);
    // A missing stat line earns 0 and must not be dereferenced.
    EXPECT_EQ(rules.OnGameEnd(record, batter, nullptr, metadata), 0);
}

TEST_F(MyPlayerBaseballEngineTest, ConditionsBelongToTheirKindOfPlayerAndStatisticsNeedAGame) {
    batter.seasonHits = 120;
    batter.ListTitles = {BaseballBatter::BATTER_TITLE_HR_TITLE};
    pitcher.seasonStrikeouts = 200;
    const BaseballGameStats line(4, 2, 1, 1, 0, 2, 1, 0);
    const BaseballGameStats outing(7.0, 4, 1, 2, 9);
    // The player is held by reference, which works because both players are fixture members and
    // outlive the table.
    struct Case {
        const SportsPlayer& player;
        Condition condition;
        int value;
        const BaseballGameStats* stats;
        bool expected;
    };
    // Thresholds are inclusive: 2 hits unlock a value of 2 but not 3. Game and season statistics
    // fail without a stat line, even for a value of 0, while titles and career counts can be met
    // without one. A condition of another kind of player fails even at 0, where a plain comparison
    // of counts would pass.
    const Case cases[] = {
        {batter, Condition::Hits, 2, &line, true},
        {batter, Condition::Hits, 3, &line, false},
        {batter, Condition::Hits, 0, nullptr, false},
        {batter, Condition::SeasonHits, 100, &line, true},
        {batter, Condition::SeasonHits, 100, nullptr, false},
        {batter, Condition::ScoringTitle, 1, nullptr, true},
        {batter, Condition::Mvp, 0, nullptr, true},
        {batter, Condition::StrikeoutsInGame, 1, &line, false},
        {batter, Condition::PointsScoredInGame, 0, &line, false},
        {pitcher, Condition::StrikeoutsInGame, 9, &outing, true},
        {pitcher, Condition::InningsInGame, 7, &outing, true},
        {pitcher, Condition::SeasonStrikeouts, 150, &outing, true},
        {pitcher, Condition::Hits, 1, &outing, false},
        {pitcher, Condition::PlayerOfYear, 0, nullptr, false},
        {pitcher, Condition::BestDefender, 0, nullptr, false},
        {pitcher, Condition::CareerGames, 0, nullptr, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules.CheckIfConditionIsUnlocked(record, c.player, c.condition, c.value, c.stats),
                  c.expected)
            << static_cast<int>(c.condition) << " at " << c.value;
}

TEST_F(MyPlayerBaseballEngineTest, TheCareerScoreWeighsTitlesByKind) {
    batter.ListTitles = {BaseballBatter::BATTER_TITLE_MVP, BaseballBatter::BATTER_TITLE_ROOKIE_YEAR, 2, 2};
    batter.CupTitles = 1;
    pitcher.ListTitles = {BaseballPitcher::PITCHER_TITLE_ERA_TITLE, BaseballPitcher::PITCHER_TITLE_K_TITLE};
    BaseballSeason season;
    // The season holds no data, so all 570 points come from the batter's titles and his cup.
    EXPECT_EQ(rules.GetCareerScore(season, batter, record), 200 + 250 + 20 + 100);
    EXPECT_EQ(rules.GetCareerScore(season, pitcher, record), 30 + 20);
}

} // namespace
} // namespace xb

/*
 * Checks the numbers behind a player's charts: pie slices against the league leaders, bars
 * comparing two players, and balance bars placing one player in the league's range. The league
 * tests build a small StatsLeague, give its players known totals and read the slices or bars back
 * by index, so the order of the returned entries matters. Shares, ratios and fractions stay
 * between 0 and 1, and measures where lower is better are turned round so that a fuller chart
 * means a better player.
 */
#include "baseball/StatsFixtures.h"
#include "sports/baseball/PlayerChartRules.h"
#include "sports/baseball/PlayerRankings.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Rules = PlayerChartRules;

TEST(PlayerChartRules, SharesAreTheFractionOfTheLeaderEmptyWithoutOneAndNeverMoreThanFull) {
    EXPECT_FLOAT_EQ(Rules::DirectShare(0.3F, 0.35F), 0.3F / 0.35F);
    EXPECT_NEAR(Rules::DirectShare(0.3F, 0.35F), 0.857, 0.001);
    EXPECT_EQ(Rules::DirectShare(5, 0), 0) << "no leader";
    EXPECT_EQ(Rules::DirectShare(12, 10), 1) << "above an eligible leader";
    // The inverse share is leader over value, so 2.5 against 5 gives 0.5. A value of 0 has no such
    // quotient and yields an empty slice.
    EXPECT_EQ(Rules::InverseShare(0, 2.5F), 0) << "no earned run yet";
    EXPECT_FLOAT_EQ(Rules::InverseShare(5, 2.5F), 0.5F);
}

TEST(PlayerChartRules, ABatterPieAgainstTheLeadersWithItsCaptionsAndRankingTabs) {
    StatsLeague league(2);
    league.OnDay(4);
    const auto leader = league.AddBatter(0, "Leader");
    SetHitting(*leader, 20, 7);
    const auto batter = league.AddBatter(1, "Batter");
    SetHitting(*batter, 20, 6);
    batter->seasonSteals = 5;
    leader->seasonSteals = 2;
    const auto slices = Rules::BatterSlices(*league.season, *batter);
    EXPECT_EQ(slices[0].CaptionKey, "avg");
    // Six hits in 20 against the leader's seven in 20 is 0.300 / 0.350, about 0.857.
    EXPECT_NEAR(slices[0].Share, 0.857, 0.001);
    EXPECT_EQ(slices[0].ShownValue, "0.300");
    EXPECT_EQ(slices[2].Share, 0) << "nobody has a home run";
    // With 5 steals against 2 the batter is the league's best himself, so his slice is full.
    EXPECT_EQ(slices[3].Share, 1);
    EXPECT_EQ(slices[3].ShownValue, "5");
    // The ranking tabs do not follow the order of the slices, so each slice carries its own tab
    // number.
    const int tabs[] = {0, 4, 3, 8, 6};
    for (std::size_t i = 0; i < slices.size(); ++i) EXPECT_EQ(slices[i].RankingsTab, tabs[i]) << i;
}

TEST(PlayerChartRules, APitcherPieInvertsLowerIsBetterAndItsRoleDecidesTheLastSlice) {
    StatsLeague league(2);
    league.OnDay(4);
    const auto ace = league.AddPitcher(0, true, "Ace");
    SetPitching(*ace, 18, 4, 10, 2);
    const auto starter = league.AddPitcher(1, true, "Starter");
    SetPitching(*starter, 18, 8, 14, 4);
    const auto fresh = league.AddPitcher(1, false, "Fresh");
    auto slices = Rules::PitcherSlices(*league.season, *starter);
    // Eight earned runs in 18 innings make an ERA of 4.00 and the ace's four make 2.00, so the
    // share is 2 / 4.
    EXPECT_FLOAT_EQ(slices[0].Share, 0.5F) << "an ERA twice the leader's";
    EXPECT_EQ(slices[0].ShownValue, "4.00");
    EXPECT_EQ(slices[4].CaptionKey, "league_stats_wins");
    EXPECT_EQ(slices[4].RankingsTab, PlayerRankings::PITCHER_TAB_WINS);
    EXPECT_EQ(slices[0].RankingsTab, PlayerRankings::PITCHER_TAB_STARTERS_ERA);
    slices = Rules::PitcherSlices(*league.season, *fresh);
    EXPECT_EQ(slices[0].Share, 0) << "no innings, no ERA slice";
    EXPECT_EQ(slices[4].CaptionKey, "saves");
    EXPECT_EQ(slices[4].RankingsTab, PlayerRankings::PITCHER_TAB_SAVES);
    EXPECT_EQ(slices[0].RankingsTab, PlayerRankings::PITCHER_TAB_RELIEVERS_ERA);
}

struct BalanceCase {
    float min, max, value;
    float ratio;
    int score;
};

TEST(PlayerChartRules, ABalanceBarKeepsTheValueInRangeAndScoresTheTruncatedPercent) {
    // In a normal range the ratio is value / max, so 0.3 of 0.4 gives 0.75. With min above max
    // lower is better and the ratio is 1 - value / min: 3 against 6 gives 0.5, and 1 is first
    // raised to 2, giving 2/3. The score drops the fraction: 66.7 becomes 66, and 0.29F, a float
    // just under 0.29, becomes 28.
    const BalanceCase cases[] = {
        {0, 10, 12, 1, 100},     {0.2F, 0.4F, 0.3F, 0.75F, 75}, {6, 2, 3, 0.5F, 50},
        {6, 2, 1, 2.F / 3, 66},  {0, 1, 0.29F, 0.29F, 28},      {0, 0, 0, 0, 0},
        {-2, 4, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " at " + std::to_string(c.value));
        const auto balance = Rules::Balance(c.min, c.max, c.value);
        EXPECT_FLOAT_EQ(balance.Ratio, c.ratio);
        EXPECT_EQ(balance.Score, c.score);
    }
}

TEST(PlayerChartRules, ComparisonBarsRangeOverTheLeagueAndDefenseIsInTens) {
    StatsLeague league(2);
    league.OnDay(4);
    const auto first = league.AddBatter(0, "First");
    SetHitting(*first, 20, 6);
    first->DefenseRating = 73;
    const auto second = league.AddBatter(1, "Second");
    SetHitting(*second, 20, 8);
    second->DefenseRating = 88;
    // The league's highest defense belongs to a pitcher outside the comparison. In tens, with the
    // remainder dropped, 95 becomes 9, as 73 becomes 7 and 88 becomes 8.
    league.AddPitcher(1)->DefenseRating = 95;
    const auto bars = Rules::CompareBars(*league.season, *first, *second);
    EXPECT_EQ(bars[4].LabelKey, "league_stats_defense");
    EXPECT_EQ(bars[4].FirstValue, 7);
    EXPECT_EQ(bars[4].SecondValue, 8);
    EXPECT_EQ(bars[4].Max, 9) << "over every player, pitchers too";
    EXPECT_DOUBLE_EQ(bars[0].Max, second->SeasonOps());
    EXPECT_EQ(Rules::CompareFraction(-1, 0, 9), 0);
    EXPECT_FLOAT_EQ(Rules::CompareFraction(7, 0, 9), 7.F / 9);
    EXPECT_EQ(Rules::CompareFraction(3, 0, 0), 0) << "an empty league range";
}

TEST(PlayerChartRules, APitchersBalanceBarsPutTheLowWhipAtTheFullEnd) {
    StatsLeague league(2);
    league.OnDay(4);
    const auto sharp = league.AddPitcher(0, true, "Sharp");
    SetPitching(*sharp, 18, 2, 8, 2);
    const auto wild = league.AddPitcher(1, true, "Wild");
    SetPitching(*wild, 18, 10, 20, 16);
    const auto bars = Rules::BalanceBars(*league.season, *sharp);
    EXPECT_EQ(bars[0].LabelKey, "whip");
    EXPECT_GT(bars[0].Min, bars[0].Max) << "lower is better";
    // Sharp's WHIP is (8 + 2) / 18, about 0.56, and Wild's is (20 + 16) / 18 = 2.00, the two ends
    // of this league. So Sharp's ratio is 1 - 0.56 / 2.00, a score of about 72, and Wild's is
    // about 0; the bounds leave room for rounding.
    EXPECT_GE(Rules::Balance(bars[0].Min, bars[0].Max, bars[0].Value).Score, 70);
    EXPECT_LE(Rules::Balance(bars[0].Min, bars[0].Max, static_cast<float>(wild->SeasonWhip())).Score, 1);
}

} // namespace
} // namespace xb::test

/*
 * Checks which players the ranking tabs list, in what order, and how the figure beside each is
 * written. A small league is set to a given day, filled with players whose season figures are
 * chosen by hand, and its full player lists are passed to the sort functions. The day matters
 * because minimum at-bats or innings apply only from day eleven. The last test needs no league,
 * since the displayed text depends on the player and the tab alone.
 */
#include "baseball/StatsFixtures.h"
#include "sports/baseball/PlayerRankings.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Rankings = PlayerRankings;

struct AtBatCase {
    int day;
    bool isShort;
    // The smallest number of at-bats that still ranks on that day.
    int leastRanked;
};

TEST(PlayerRankings, FromDayElevenABatterNeedsMoreAtBatsThanThreePerDayHalvedInAShortSeason) {
    // Day 11 asks for more than 3 * 11 = 33 at-bats, so 34 is the least; a short season halves
    // that to 16.5, so 17. Day 30 gives 91. Day 10 has no minimum yet.
    const AtBatCase cases[] = {{10, false, 1}, {11, false, 34}, {11, true, 17}, {30, false, 91}};
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.isShort ? " short" : ""));
        StatsLeague league(2);
        league.OnDay(c.day);
        if (c.isShort) league.Short();
        const auto ranked = league.AddBatter(0, "Ranked");
        SetHitting(*ranked, c.leastRanked, 1);
        // The one at-bat short has the better average and still is left out.
        const auto below = league.AddBatter(1, "Below");
        // On day 10 this is a batter without an at-bat, and he is still listed. In the later cases
        // he bats 1.000, so only the minimum can keep him out.
        SetHitting(*below, c.leastRanked - 1, c.leastRanked - 1);
        for (int tab = 0; tab < 10; ++tab) {
            const auto list = Rankings::SortListBatters(*league.season, league.season->AllListBatters(), tab);
            const std::size_t expected = c.day > 10 ? 1 : 2;
            ASSERT_EQ(list.size(), expected) << "tab " << tab;
            if (c.day > 10) {
                EXPECT_EQ(list[0], ranked);
            }
        }
    }
}

TEST(PlayerRankings, FromDayElevenAPitcherNeedsMoreInningsThanHalfTheDaysButTheSavesTabNone) {
    StatsLeague league(2);
    // Half of 21 days counts as a whole 10 here: 10.1 innings rank and exactly 10 do not.
    league.OnDay(21);
    const auto starter = league.AddPitcher(0, true, "Starter");
    SetPitching(*starter, 10.1, 3);
    const auto atTen = league.AddPitcher(0, true, "AtTen");
    SetPitching(*atTen, 10, 1);
    const auto closer = league.AddPitcher(1, false, "Closer");
    // Five innings are too few for the relievers' ERA tab, which therefore comes out empty, but
    // the saves tab still puts him first.
    SetPitching(*closer, 5, 0);
    closer->SeasonSaves = 6;
    const auto all = league.season->AllListPitchers();
    EXPECT_EQ(Rankings::SortListPitchers(*league.season, all, Rankings::PITCHER_TAB_STARTERS_ERA),
              PlayerRankings::Pitchers{starter});
    EXPECT_TRUE(Rankings::SortListPitchers(*league.season, all, Rankings::PITCHER_TAB_RELIEVERS_ERA).empty());
    const auto saves = Rankings::SortListPitchers(*league.season, all, Rankings::PITCHER_TAB_SAVES);
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0], closer);
    // Before the minimum applies the relievers' tab holds the closer, a starter set as reliever too.
    league.OnDay(10);
    // The flag alone brings him into the relievers' tab, although he was added as a starter. His
    // one run in ten innings places him behind the closer, who allowed none.
    atTen->IsSetAsReliever = true;
    EXPECT_EQ(Rankings::SortListPitchers(*league.season, all, Rankings::PITCHER_TAB_RELIEVERS_ERA),
              (PlayerRankings::Pitchers{closer, atTen}));
}

TEST(PlayerRankings, EachTabOrdersInItsDirectionKeepsTiesInLeagueOrderAndStopsAtTheLimit) {
    StatsLeague league(2);
    league.OnDay(5);
    std::vector<std::shared_ptr<BaseballPitcher>> pitchers;
    // Forty pitchers are enough to overflow the display limit, and alternating teams makes league
    // order differ from the order they were added in.
    for (int i = 0; i < 40; ++i) {
        auto pitcher = league.AddPitcher(i % 2, true, "P" + std::to_string(i));
        // Runs 0, 1, 2, 0, 1, 2...: lower ERA first, the league's order among equals.
        SetPitching(*pitcher, 9, i % 3, 9 - i % 3);
        pitcher->seasonStrikeouts = i;
        pitchers.push_back(pitcher);
    }
    const auto all = league.season->AllListPitchers();
    const auto era = Rankings::SortListPitchers(*league.season, all, Rankings::PITCHER_TAB_STARTERS_ERA);
    ASSERT_EQ(era.size(), static_cast<std::size_t>(Rankings::MAX_PLAYERS_TO_DISPLAY));
    for (std::size_t i = 1; i < era.size(); ++i) {
        EXPECT_LE(era[i - 1]->SeasonEra(), era[i]->SeasonEra());
        if (era[i - 1]->SeasonEra() == era[i]->SeasonEra()) {
            // Positions in the unsorted list stand for league order, so equal ERAs must appear in
            // the same sequence as there.
            const auto before = std::find(all.begin(), all.end(), era[i - 1]);
            EXPECT_LT(before, std::find(all.begin(), all.end(), era[i])) << "a tie keeps the league order";
        }
    }
    const auto strikeouts = Rankings::SortListPitchers(*league.season, all, Rankings::PITCHER_TAB_STRIKEOUTS);
    // Strikeouts run the other way from ERA: the highest count, 39, comes first.
    EXPECT_EQ(strikeouts.front(), pitchers[39]);
    // The fourth argument falls as the runs rise, so the best WHIP, 7 / 9, belongs to pitchers
    // with the worst ERA. A tab sorted by the wrong figure would fail here.
    EXPECT_DOUBLE_EQ(Rankings::SortListPitchers(*league.season, all, Rankings::PITCHER_TAB_WHIP).front()->SeasonWhip(),
                     7.0 / 9);
}

TEST(PlayerRankings, TheShownValueFollowsTheFormatOfItsTab) {
    BaseballBatter batter;
    SetHitting(batter, 10, 3, 2);
    batter.seasonRbi = 7;
    batter.seasonSteals = 5;
    EXPECT_EQ(Rankings::GetStatsToDisplay(batter, 0, 0), "0.300");
    EXPECT_EQ(Rankings::GetStatsToDisplay(batter, 1, 0), "7");
    EXPECT_EQ(Rankings::GetStatsToDisplay(batter, 8, 0), "5");
    BaseballPitcher pitcher;
    // Two runs in nine innings read 2.00, and (9 + 3) / 9 = 1.33 is cut to one decimal for WHIP.
    SetPitching(pitcher, 9, 2, 9, 3);
    pitcher.SeasonWins = 3;
    EXPECT_EQ(Rankings::GetStatsToDisplay(pitcher, 0, 0), "2.00");
    EXPECT_EQ(Rankings::GetStatsToDisplay(pitcher, 3, 0), "1.3") << "WHIP with one decimal";
    EXPECT_EQ(Rankings::GetStatsToDisplay(pitcher, 4, 0), "3");
}

} // namespace
} // namespace xb::test

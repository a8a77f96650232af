/*
 * Checks how a club's honours are gathered for display. TeamAwards::Of combines the club's own
 * titles and counters with the titles of the players now on its roster, and yields both counts and
 * a shelf of eight trophy flags. TeamBestSeasons::Of goes through past seasons for one club's
 * highest wins and losses. Both work on plain objects built by hand, with no running season behind
 * them.
 */
#include "sports/baseball/TeamAwards.h"

#include "baseball/BaseballFixtures.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

// A past season that holds a single club's line, so a history made of these may lack the club
// being asked about.
std::shared_ptr<BaseballSeasonHistory> Standing(int year, const std::string& teamId, int wins, int losses) {
    auto season = std::make_shared<BaseballSeasonHistory>();
    season->Year = year;
    auto stats = std::make_shared<SportsTeamStats>(teamId);
    stats->Wins = wins;
    stats->Loses = losses;
    season->ListTeamStats.push_back(stats);
    return season;
}

TEST(TeamAwardsTest, EachCupLightsOneMoreTrophyAndConferenceTitlesLightTheirOwn) {
    BaseballTeam team;
    // Evaluates the awards anew on each call, so every check below sees the titles added just
    // before it.
    const auto shelf = [&] { return TeamAwards::Of(team).Shelf; };
    team.AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    // The shelf does not fill in index order: the first cup lights slot 1 and the second slot 2,
    // while slot 0 stays dark until the titles added last.
    EXPECT_EQ(shelf(), (std::array<bool, 8>{false, true, false, false, false, false, false, false}));
    team.AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    team.AddAwardTitle(SportsTeam::AWARD_FOLWEN_AWARD);
    // Two titles were added but one slot more is lit; the Folwen award is read from its own flag
    // at the end.
    EXPECT_EQ(shelf(), (std::array<bool, 8>{false, true, true, false, false, false, false, false}));
    team.AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    team.AddAwardTitle(SportsTeam::AWARD_BREMMIK_AWARD);
    team.AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    EXPECT_EQ(shelf(), (std::array<bool, 8>{true, true, true, true, false, false, false, false}));
    const auto awards = TeamAwards::Of(team);
    EXPECT_EQ(awards.CupTitles, 3);
    EXPECT_EQ(awards.ConferenceTitles, 1);
    EXPECT_TRUE(awards.HasFolwenAward && awards.HasBremmikAward);
}

TEST(TeamAwardsTest, PlayerAwardsCountTheTeamsCountersOrItsCurrentWinnersWhicheverAreMore) {
    BaseballTeam team;
    // A batter MVP traded away still counts through the counter.
    team.MvpBattersCount = 1;
    auto slugger = MakeBatter("Pike");
    slugger->ListTitles = {BaseballBatter::BATTER_TITLE_MVP, BaseballBatter::BATTER_TITLE_ROOKIE_YEAR};
    slugger->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    auto closer = MakePitcher("Lisle", false);
    closer->ListTitles = {BaseballPitcher::PITCHER_TITLE_CLOSER_YEAR, BaseballPitcher::PITCHER_TITLE_MVP};
    auto ace = MakePitcher("Vance");
    // Title 18 of a pitcher is not an MVP; 20 of a batter is not either.
    ace->ListTitles = {18};
    ace->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    auto utility = MakeBatter("Brandt");
    utility->ListTitles = {BaseballBatter::TITLE_MIP};
    team.listBatters = {slugger, utility};
    team.listPitchers = {closer, ace};

    const auto awards = TeamAwards::Of(team);
    // The counter says 1 and the slugger is a current MVP, yet the result is 1: the larger of the
    // two numbers is taken, not their sum.
    EXPECT_EQ(awards.MvpBatters, 1);
    EXPECT_EQ(awards.MvpPitchers, 1);
    // All-stars are found by player level, across batters and pitchers: the slugger and the ace,
    // neither of whom has an all-star title in his list.
    EXPECT_EQ(awards.AllStars, 2);
    EXPECT_EQ(awards.RookiesOfYear, 1);
    EXPECT_EQ(awards.Closers, 1);
    EXPECT_TRUE(awards.Shelf[4] && awards.Shelf[5] && awards.Shelf[6]);

    // The closer's title lights the shelf only while he is on the roster.
    team.listPitchers = {ace};
    team.CloserYearCount = 2;
    const auto without = TeamAwards::Of(team);
    // The count now comes from the counter alone, while the shelf slot ignores that counter, so
    // the two can disagree.
    EXPECT_EQ(without.Closers, 2);
    EXPECT_FALSE(without.Shelf[6]);
}

TEST(TeamAwardsTest, BestAndWorstSeasonsGoToTheFirstSeasonThatReachedThem) {
    // Team-a reaches 95 wins in years 2 and 3 and 74 losses in years 1 and 3, so a later season
    // that only equals the record must not replace it. The 120 wins belong to team-b and are
    // passed over.
    const auto best = TeamBestSeasons::Of({Standing(1, "team-a", 88, 74), Standing(2, "team-a", 95, 67),
                                           Standing(3, "team-a", 95, 74), Standing(4, "team-b", 120, 42)},
                                          "team-a");
    ASSERT_TRUE(best.MostWins && best.MostLosses);
    EXPECT_EQ(best.MostWins->value, 95);
    EXPECT_EQ(best.MostWins->year, 2);
    EXPECT_EQ(best.MostLosses->value, 74);
    EXPECT_EQ(best.MostLosses->year, 1);

    const auto none = TeamBestSeasons::Of({Standing(1, "team-b", 80, 82)}, "team-a");
    EXPECT_FALSE(none.MostWins || none.MostLosses) << "a season without the team's line counts nothing";
}

} // namespace
} // namespace xb::test

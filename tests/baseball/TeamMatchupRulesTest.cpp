/*
 * Checks the figures shown before a game between two clubs: the projected winner, the duels
 * between each side's best players and the home runs of a lineup. The tests set runs, hits and
 * innings on hand-built rosters, then compare the result with fixed numbers. Argument order
 * differs between the calls: Project takes the visitor first, MakeDuel the home club. Ties favour
 * the home side in both.
 */
#include "sports/baseball/TeamMatchupRules.h"

#include "baseball/StatsFixtures.h"
#include "sports/baseball/BaseballSeason.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Kind = TeamMatchupRules::DuelKind;

// One batter who scored `scored` and one starter who allowed `allowed`.
void GiveRuns(StatsLeague& league, int team, int scored, int allowed) {
    league.AddBatter(team)->seasonRuns = scored;
    SetPitching(*league.AddPitcher(team), 50, allowed);
}

// The runs are inputs, and the fields from isPreview on are the expected projection. In a preview
// both win counts are 0 and the home side gets a fixed 55 percent.
struct ProjectionCase {
    const char* name;
    int day;
    int visitorScored, visitorAllowed, homeScored, homeAllowed;
    bool isPreview;
    int visitorWins, homeWins;
    bool isVisitorWinner;
    int winnerPercent;
};

TEST(TeamMatchupRules, TheProjectionFavoursTheBetterRunDifferenceAndTheHomeSideOnTies) {
    // The percent fits the winner's part of both win counts: 56 of 56 + 26 is 68.3, shown as 68,
    // and 64 of 64 + 18 is 78.0, shown as 78. Clubs that each score as much as they allow come out
    // level, and the home side then gets one win more, 42 against 41. No runs scored but 30
    // allowed is still enough to compare, unlike zero both ways.
    const ProjectionCase cases[] = {
        {"opening day is a preview for the home side", 0, 60, 40, 40, 60, true, 0, 0, false, 55},
        {"a club without a run either way gives nothing to compare", 5, 60, 40, 0, 0, true, 0, 0, false, 55},
        {"the stronger visitor", 5, 60, 40, 40, 60, false, 56, 26, true, 68},
        {"the stronger home side", 5, 50, 100, 100, 50, false, 18, 64, false, 78},
        {"equal projections go to the home side", 5, 45, 45, 70, 70, false, 41, 42, false, 50},
        {"a club that never scored projects no wins", 5, 0, 30, 30, 30, false, 0, 41, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new league for each case, so that no runs carry over from the one before.
        StatsLeague league(2);
        league.OnDay(c.day);
        GiveRuns(league, 0, c.visitorScored, c.visitorAllowed);
        GiveRuns(league, 1, c.homeScored, c.homeAllowed);
        // Team 0 is the visitor here, while in the duel tests below it is the home club.
        const auto projection = TeamMatchupRules::Project(*league.season, league.Team(0), league.Team(1));
        EXPECT_EQ(projection.IsPreview, c.isPreview);
        EXPECT_EQ(projection.VisitorWins, c.visitorWins);
        EXPECT_EQ(projection.HomeWins, c.homeWins);
        EXPECT_EQ(projection.IsVisitorWinner, c.isVisitorWinner);
        EXPECT_EQ(projection.WinnerPercent, c.winnerPercent);
        if (c.isPreview) {
            EXPECT_DOUBLE_EQ(projection.VisitorShare, 0.45);
        }
    }
}

TEST(TeamMatchupRules, EachDuelPicksTheBestPlayerAndTheBetterSide) {
    StatsLeague league(2);
    auto& home = league.Team(0);
    auto& visitor = league.Team(1);
    // Home runs: equal leaders on both sides; the first listed of a club wins its tie.
    const auto homeSlugger = league.AddBatter(0, "Home slugger");
    const auto homeSecond = league.AddBatter(0, "Home second");
    const auto visitorSlugger = league.AddBatter(1, "Visitor slugger");
    homeSlugger->seasonHomeruns = homeSecond->seasonHomeruns = visitorSlugger->seasonHomeruns = 12;
    // OPS: the visitor's hitter is better.
    SetHitting(*homeSlugger, 100, 25);
    SetHitting(*visitorSlugger, 100, 35);
    // Bullpen: the home reliever who pitched beats the visitor's, and an unused arm's 0.00 counts for
    // nothing.
    const auto unused = league.AddPitcher(0, false, "Unused");
    const auto homeCloser = league.AddPitcher(0, false, "Home closer");
    // 4 runs in 18 innings make an ERA of 2.00, against 3.00 for the visitor's 6 runs.
    SetPitching(*homeCloser, 18, 4);
    const auto visitorReliever = league.AddPitcher(1, false, "Visitor reliever");
    SetPitching(*visitorReliever, 18, 6);

    const auto hr = TeamMatchupRules::MakeDuel(Kind::HomeRuns, home, visitor);
    EXPECT_EQ(hr.Home.Player, homeSlugger);
    EXPECT_TRUE(hr.IsHomeBetter) << "a tie keeps the home overlay";
    const auto ops = TeamMatchupRules::MakeDuel(Kind::Ops, home, visitor);
    EXPECT_EQ(ops.Visitor.Player, visitorSlugger);
    EXPECT_FALSE(ops.IsHomeBetter);
    const auto bullpen = TeamMatchupRules::MakeDuel(Kind::BullpenEra, home, visitor);
    EXPECT_EQ(bullpen.Home.Player, homeCloser);
    EXPECT_EQ(bullpen.Visitor.Player, visitorReliever);
    EXPECT_TRUE(bullpen.IsHomeBetter) << "the lower ERA wins the bullpen duel";
    EXPECT_EQ(TeamMatchupRules::ValueText(Kind::BullpenEra, bullpen.Home.Value), "2.00");
    EXPECT_EQ(TeamMatchupRules::ValueText(Kind::Ops, 0.7), "0.700");
    EXPECT_EQ(TeamMatchupRules::ValueText(Kind::HomeRuns, 12), "12");

    // Replaces the reliever's earlier figures, which brings both bullpens to 2.00.
    SetPitching(*visitorReliever, 18, 4);
    EXPECT_TRUE(TeamMatchupRules::MakeDuel(Kind::BullpenEra, home, visitor).IsHomeBetter)
        << "equal ERAs keep the home overlay";
}

TEST(TeamMatchupRules, ASideWithoutACandidateLosesItsDuel) {
    StatsLeague league(2);
    // He gets innings because a reliever who has not pitched is no candidate, and then neither
    // side would have one.
    league.AddPitcher(1, false)->SeasonInningsPlayed = 3;
    const auto duel = TeamMatchupRules::MakeDuel(Kind::BullpenEra, league.Team(0), league.Team(1));
    EXPECT_FALSE(duel.Home.Player);
    EXPECT_FALSE(duel.IsHomeBetter);
    // Neither club has a batter, so this is the tie rule again and not the missing-side rule
    // above.
    EXPECT_TRUE(TeamMatchupRules::MakeDuel(Kind::Ops, league.Team(0), league.Team(1)).IsHomeBetter)
        << "nobody on either side leaves the home overlay";
}

TEST(TeamMatchupRules, LineupHomeRunsCountOnlyTheFirstNine) {
    StatsLeague league(1);
    for (int i = 0; i < 11; ++i)
        league.AddBatter(0)->seasonHomeruns = i + 1;
    // The first nine hit 1 to 9 home runs, 45 in all. The whole roster would give 66 and the nine
    // best 63, so the sum tells roster order from both.
    EXPECT_EQ(TeamMatchupRules::LineupHomeRuns(league.Team(0)), 45);
}

} // namespace
} // namespace xb::test

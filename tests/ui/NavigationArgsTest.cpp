/*
 * Checks which field each constructor of the navigation records sets, what the others keep, and
 * when a lineup belongs to a World Cup.
 */
#include "ui/framework/NavigationArgs.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(NavigationArgs, ConstructorsSetTheirFieldsAndTheDefaultsStay) {
    const HelpArgs guide(true);
    EXPECT_TRUE(guide.IsBeginnerGuide);
    EXPECT_EQ(guide.VisitId, -1);
    EXPECT_FALSE(guide.ReferenceId);
    EXPECT_EQ(HelpArgs(5).VisitId, 5);
    // A string literal converts to bool more readily than to std::string.
    const HelpArgs reference("trades");
    EXPECT_FALSE(reference.IsBeginnerGuide) << "a quoted id is no beginner guide";
    EXPECT_EQ(reference.ReferenceId, "trades");
    EXPECT_EQ(reference.VisitId, -1);

    const RankingsArgs pitchers(false);
    EXPECT_FALSE(pitchers.IsBatters);
    EXPECT_EQ(pitchers.IndexToNavigateTo, -1);
    EXPECT_EQ(RankingsArgs(true, 4).IndexToNavigateTo, 4);
}

TEST(NavigationArgs, OnlyALineupWithoutAWorldCupTeamIdIsNoWorldCup) {
    LineupArgs lineup;
    EXPECT_FALSE(lineup.IsWorldCup());
    // An empty id still counts: presence decides, not content.
    lineup.WorldCupTeamId = "";
    EXPECT_TRUE(lineup.IsWorldCup());
}

} // namespace
} // namespace xb

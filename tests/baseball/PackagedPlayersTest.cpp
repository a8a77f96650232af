/*
 * Reads the shipped player catalogue and checks both its data and the way it is read. The fixture
 * first points the resource root at the assets; each test then builds its own PackagedPlayers and
 * looks up groups of players by team name. The free-agent group holds the legends and the special
 * group the storyline gifts. The remaining tests cover absent files, reading again after a reset,
 * and the game's random sequence, which reading must not move.
 */
#include "sports/baseball/PackagedPlayers.h"

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/SportsTeam.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

class PackagedPlayersTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(test::AssetsDir()); }
};

TEST_F(PackagedPlayersTest, ShippedLegendsAreDistinctAndCoverTheField) {
    PackagedPlayers catalogue;
    const auto& batters = catalogue.GetExistingBatters().at(SportsTeam::FREE_AGENTS_NAME);
    const auto& pitchers = catalogue.GetExistingPitchers().at(SportsTeam::FREE_AGENTS_NAME);
    std::set<std::string> ids;
    std::set<std::string> positions;
    for (const auto& batter : batters) {
        EXPECT_TRUE(batter->IsLegendary()) << batter->Name;
        ids.insert(batter->UniqueId);
        positions.insert(batter->preferedPosition);
        EXPECT_LE(batter->initialHits, batter->initialAtBat);
    }
    int starters = 0;
    for (const auto& pitcher : pitchers) {
        EXPECT_TRUE(pitcher->IsLegendary()) << pitcher->Name;
        ids.insert(pitcher->UniqueId);
        starters += pitcher->IsStarter ? 1 : 0;
    }
    // A set drops duplicates, so equal sizes mean that no id is shared, neither within one list
    // nor between batters and pitchers.
    EXPECT_EQ(ids.size(), batters.size() + pitchers.size());
    EXPECT_EQ(positions, (std::set<std::string>{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}));
    // Enough of each for the grant's repeat rules: ten batters and five pitchers a team may hold.
    EXPECT_GT(batters.size(), 10u);
    EXPECT_GT(pitchers.size(), 5u);
    EXPECT_GT(starters, 0);
    EXPECT_LT(starters, static_cast<int>(pitchers.size()));
}

TEST_F(PackagedPlayersTest, StorylineGiftsAreNotLegends) {
    PackagedPlayers catalogue;
    const auto& special = catalogue.GetExistingBatters().at(SportsTeam::SPECIAL_TEAM_NAME);
    // The none_of below is true for an empty range, so without this assertion an empty group of
    // gifts would pass.
    ASSERT_FALSE(special.empty());
    EXPECT_TRUE(std::none_of(special.begin(), special.end(), [](const auto& b) { return b->IsLegendary(); }));
    EXPECT_FALSE(catalogue.GetExistingPitchers().at(SportsTeam::SPECIAL_TEAM_NAME).empty());
}

TEST_F(PackagedPlayersTest, MissingFilesReadAsEmptyAndAResetReadsAgain) {
    PackagedPlayers missing("Data/no_such_batters", "Data/no_such_pitchers");
    EXPECT_TRUE(missing.GetExistingBatters().empty());
    EXPECT_TRUE(missing.GetExistingPitchers().empty());

    PackagedPlayers catalogue;
    // The old player is still held after the reset, so a different pointer shows that the data was
    // read anew, while the equal ids show that it is the same entry.
    const auto first = catalogue.GetExistingBatters().at(SportsTeam::FREE_AGENTS_NAME).front();
    catalogue.ResetExistingBatters();
    const auto reread = catalogue.GetExistingBatters().at(SportsTeam::FREE_AGENTS_NAME).front();
    EXPECT_NE(first, reread);
    EXPECT_EQ(first->UniqueId, reread->UniqueId);
}

TEST_F(PackagedPlayersTest, ReadingTheCatalogueLeavesTheGameSequenceWhereItWas) {
    // The first draw after the same seed is taken once without and once with the catalogue read in
    // between; a draw made by the reader would shift the second result.
    RandomExtension::Seed(77);
    const int expected = RandomExtension::NextInt(0, 1'000'000);
    RandomExtension::Seed(77);
    PackagedPlayers catalogue;
    catalogue.GetExistingBatters();
    catalogue.GetExistingPitchers();
    EXPECT_EQ(RandomExtension::NextInt(0, 1'000'000), expected);
}

} // namespace
} // namespace xb

// The packaged saga content: the shop's items with the ids the saga screens
// use, and maps whose ids and level ids are their positions, each level with
// a playable opponent and drops that name catalogue items.

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "online/saga/InventoryItemDefinitions.h"
#include "online/saga/MpSagaMaps.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/HexColor.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::IsColor;

class SagaContentTest : public ::testing::Test {
protected:
    // Both tests load their data through FromResFile, so the resource root is set before each test
    // body runs.
    void SetUp() override { Resources::SetRoot(test::AssetsDir()); }
};

TEST_F(SagaContentTest, TheShopSellsTheFourSagaItemsForTokens) {
    const auto items = JsonConverter::FromResFile<InventoryItemDefinitions>(InventoryItemDefinitions::RESOURCE);
    for (const char* id : {"reset", "autowin", "easy_mode", "legend"}) {
        const auto* item = items.GetItemById(id);
        // An unknown id comes back as null, and the ASSERT ends the test before the lines below
        // dereference it.
        ASSERT_TRUE(item) << id;
        EXPECT_TRUE(item->HasTag("Saga")) << id;
        EXPECT_GT(item->GetPriceByCurrency("ST"), 0) << id;
        EXPECT_FALSE(item->Name.empty());
        EXPECT_FALSE(item->Icon.empty());
    }
}

TEST_F(SagaContentTest, EveryMapAndLevelStandsAtItsIdWithAPlayableOpponent) {
    const auto items = JsonConverter::FromResFile<InventoryItemDefinitions>(InventoryItemDefinitions::RESOURCE);
    const auto maps = JsonConverter::FromResFile<MpSagaMaps>(MpSagaMaps::RESOURCE);
    // Asks for two maps or more, so the loop below cannot pass on an empty list.
    ASSERT_GE(maps.ListMaps.size(), 2u);
    for (std::size_t m = 0; m < maps.ListMaps.size(); ++m) {
        const auto& map = maps.ListMaps[m];
        SCOPED_TRACE(map.Name);
        EXPECT_EQ(map.Id, static_cast<int>(m));
        // Compares addresses: the lookup has to return the element inside ListMaps itself, which
        // is why map is bound by reference and not copied.
        EXPECT_EQ(maps.GetMapById(map.Id), &map);
        EXPECT_TRUE(IsColor(map.MainColor) && IsColor(map.BackgroundColor));
        EXPECT_GT(map.LevelReward, 0);
        EXPECT_GT(map.BossReward, map.LevelReward);
        // Calling back() on an empty vector is undefined, so a map without levels ends the test
        // first.
        ASSERT_FALSE(map.ListLevels.empty());
        EXPECT_TRUE(map.ListLevels.back().IsBossLevel()) << "a map ends on its boss";
        for (std::size_t l = 0; l < map.ListLevels.size(); ++l) {
            const auto& level = map.ListLevels[l];
            SCOPED_TRACE(level.GetCompleteTeamName());
            EXPECT_EQ(level.Id, static_cast<int>(l));
            EXPECT_TRUE(IsColor(level.TeamColor));
            EXPECT_GE(level.ProbabilityToDropReward, 0);
            EXPECT_LE(level.ProbabilityToDropReward, 100);
            for (const auto& id : level.ListItemsIdToDrop)
                EXPECT_TRUE(items.GetItemById(id)) << id;
            const auto team = level.GetTeam();
            ASSERT_TRUE(team);
            // The team handed out must carry the level's own city and name, and enough players for
            // nine batters and a starter.
            EXPECT_EQ(team->City, level.TeamCity);
            EXPECT_EQ(team->Name, level.TeamName);
            EXPECT_GE(team->listBatters.size(), 9u);
            EXPECT_GE(team->ListStarters().size(), 1u);
        }
    }
    // Ids run from 0 to size minus 1, so the size is the first id without a map: with two maps, id
    // 2 must give null.
    EXPECT_FALSE(maps.GetMapById(static_cast<int>(maps.ListMaps.size())));
}

} // namespace
} // namespace xb

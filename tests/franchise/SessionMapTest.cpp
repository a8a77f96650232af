// Session maps generated from their templates: the shape of the rows, where
// heal nodes may fall, how rows are linked, and the shipped templates.

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "online/SessionMapMetadatas.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/CerealRoundTrip.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

using Map = SessionMap<BaseballTeam>;
using Node = SessionMapLevel<BaseballTeam>;
using Rows = std::vector<std::vector<std::shared_ptr<Node>>>;

// The third name carries the locked flag. The test of the default template uses it to show that
// such a name is not drawn for an opponent.
TeamData SmallCatalogue() {
    TeamData data;
    data.listCities = {City("Tidewater", "tide", "#114488", 0), City("Red Mesa", "mesa", "#AA3311", 1)};
    data.listTeamNames = {TeamName{"Gulls", "logo_gulls"}, TeamName{"Comets", "logo_comets"},
                          TeamName{"Locked", "logo_locked", true}};
    return data;
}

// Sets the width and the range of rows and leaves the other fields at their defaults.
SessionMapMetadata Template(int width, int minRows, int maxRows) {
    SessionMapMetadata metadata;
    metadata.MaxLeavesLevel = width;
    metadata.MinLeavesLevelsNumber = minRows;
    metadata.MaxLeavesLevelsNumber = maxRows;
    return metadata;
}

// Splits the flat node list into rows. It relies on the list being ordered by LeafLevel from 0
// without gaps: levels 0, 1, 1, 2 give rows of one, two and one nodes.
Rows ByRow(const Map& map) {
    Rows rows;
    for (const auto& node : map.ListLevels) {
        // A level equal to the number of rows so far opens a new row.
        if (node->LeafLevel == static_cast<int>(rows.size())) rows.emplace_back();
        // Fails when a level is skipped or the list goes back to an earlier row, since the node
        // would then land in the wrong row.
        EXPECT_EQ(node->LeafLevel + 1, static_cast<int>(rows.size())) << "nodes come row by row";
        rows.back().push_back(node);
    }
    return rows;
}

// What every generated map keeps, whatever the draw.
void ExpectSoundMap(const Map& map, const SessionMapMetadata& metadata) {
    EXPECT_EQ(map.MetadataId, metadata.Id);
    EXPECT_EQ(map.InitialLives, metadata.StartingLives);
    const Rows rows = ByRow(map);
    // An ASSERT here leaves this helper but not the test that called it, so the caller's own
    // checks still run after a failure.
    ASSERT_GE(rows.size(), static_cast<std::size_t>(metadata.MinLeavesLevelsNumber));
    ASSERT_LE(rows.size(), static_cast<std::size_t>(metadata.MaxLeavesLevelsNumber));
    ASSERT_EQ(rows.back().size(), 1u);
    const Node& boss = *rows.back().front();
    EXPECT_TRUE(boss.IsBossNode);
    EXPECT_FALSE(boss.IsHealNode);
    EXPECT_TRUE(boss.ListChildrenIds.empty());
    // Plain pointers are enough, because the map passed in owns the nodes for the whole call.
    std::map<std::string, const Node*> byId;
    for (const auto& node : map.ListLevels)
        byId[node->NodeId] = node.get();
    // Nodes sharing an id would overwrite each other in the index and make it smaller than the
    // list.
    EXPECT_EQ(byId.size(), map.ListLevels.size()) << "node ids are unique";
    bool previousRowHeals = false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        bool rowHeals = false;
        for (const auto& node : rows[row]) {
            rowHeals = rowHeals || node->IsHealNode;
            // The two conditions must agree both ways: a heal node has no opponent, and a node
            // without an opponent heals.
            EXPECT_EQ(node->Team == nullptr, node->IsHealNode) << "an opponent on every game node";
            EXPECT_EQ(node->IsBossNode, row + 1 == rows.size());
            if (node->Team) {
                EXPECT_FALSE(node->Team->Logo.empty());
            }
            const std::set<std::string> children(node->ListChildrenIds.begin(), node->ListChildrenIds.end());
            EXPECT_EQ(children.size(), node->ListChildrenIds.size()) << "each child listed once";
            for (const auto& childId : node->ListChildrenIds) {
                // The check must stop the helper on an unknown id, since byId[childId] would
                // otherwise insert a null pointer that the next line dereferences.
                ASSERT_TRUE(byId.contains(childId));
                EXPECT_EQ(byId[childId]->LeafLevel, static_cast<int>(row) + 1);
            }
            // The nodes of row 0 are starts and have no parent to look up.
            if (row > 0) {
                ASSERT_TRUE(byId.contains(node->ParentId));
                const Node& parent = *byId[node->ParentId];
                EXPECT_EQ(parent.LeafLevel, static_cast<int>(row) - 1);
                // The link has to hold in both directions: the node named by ParentId must also
                // list this node as a child. A node may have further parents that ParentId does
                // not name.
                EXPECT_NE(
                    std::find(parent.ListChildrenIds.begin(), parent.ListChildrenIds.end(), node->NodeId),
                    parent.ListChildrenIds.end());
            }
        }
        // The first two rows are too early for a heal node.
        if (row < 2) {
            EXPECT_FALSE(rowHeals) << "row " << row;
        }
        // Two neighbouring rows may not both heal. On row 0 previousRowHeals is still false, so
        // the message with row - 1 is not built there.
        EXPECT_FALSE(rowHeals && previousRowHeals) << "rows " << row - 1 << " and " << row << " both heal";
        previousRowHeals = rowHeals;
    }
}

TEST(SessionMapTest, TheDefaultTemplateGrowsOneTwoOrFourWideToTwoBeforeTheBoss) {
    const TeamData teams = SmallCatalogue();
    const SessionMapMetadata metadata;
    // Gathers the sizes seen over all seeds, to show at the end that each permitted size really
    // occurs and not just that no other one does.
    std::set<std::size_t> middleSizes;
    bool sawHeal = false;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // Seeding inside the loop ties each map to its seed, so a failing one can be generated
        // again on its own.
        RandomExtension::Seed(seed);
        const auto map = metadata.GenerateSessionMap<BaseballTeam>(teams);
        ExpectSoundMap(*map, metadata);
        const Rows rows = ByRow(*map);
        // Stops before the fixed indexes below, which reach up to row 8.
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows[0].size(), 1u);
        for (int row = 1; row <= 7; ++row) {
            const std::size_t size = rows[row].size();
            EXPECT_TRUE(size == 1 || size == 2 || size == 4) << "row " << row << " has " << size;
            middleSizes.insert(size);
        }
        EXPECT_EQ(rows[8].size(), 2u);
        for (const auto& node : map->ListLevels)
            sawHeal = sawHeal || node->IsHealNode;
        // Heal nodes have no team, so the name is checked on the other nodes.
        for (const auto& node : map->ListLevels)
            if (node->Team) {
                EXPECT_NE(node->Team->Name, "Locked");
            }
    }
    EXPECT_EQ(middleSizes, (std::set<std::size_t>{1, 2, 4}));
    EXPECT_TRUE(sawHeal);
}

TEST(SessionMapTest, RowsOfOtherShapesStayLinkedAndEndOnOneBoss) {
    const TeamData teams = SmallCatalogue();
    for (const auto& metadata :
         {Template(1, 1, 1), Template(2, 2, 2), Template(3, 6, 14), Template(4, 3, 3)}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            RandomExtension::Seed(seed);
            const auto map = metadata.GenerateSessionMap<BaseballTeam>(teams);
            ExpectSoundMap(*map, metadata);
            const Rows rows = ByRow(*map);
            // A map of one row has no row before the boss, as with Template(1, 1, 1).
            if (rows.size() >= 2) {
                // The row before the boss has exactly the template's width, whatever the rows
                // above it drew.
                EXPECT_EQ(rows[rows.size() - 2].size(), static_cast<std::size_t>(metadata.MaxLeavesLevel));
            }
            for (const auto& row : rows)
                EXPECT_LE(row.size(),
                          static_cast<std::size_t>(metadata.MaxLeavesLevel * metadata.MaxLeavesLevel));
        }
    }
}

// The first seed whose default map has four nodes just before the two last ones.
std::shared_ptr<Map> MapWithFourBeforeTheLastTwo(const TeamData& teams) {
    const SessionMapMetadata metadata;
    for (std::uint64_t seed = 1; seed < 2000; ++seed) {
        RandomExtension::Seed(seed);
        auto map = metadata.GenerateSessionMap<BaseballTeam>(teams);
        // Row 7 exists because the default template makes ten rows, and row 8 after it has two
        // nodes, which gives the four-to-two step the caller needs.
        if (ByRow(*map)[7].size() == 4) return map;
    }
    // No seed in the range gave such a map; the caller has to check for null.
    return nullptr;
}

TEST(SessionMapTest, EachHalfOfAWideRowLeadsToItsOwnNodeAndTheBossToBoth) {
    const auto map = MapWithFourBeforeTheLastTwo(SmallCatalogue());
    ASSERT_TRUE(map);
    const Rows rows = ByRow(*map);
    const auto& parents = rows[7];
    const auto& children = rows[8];
    const auto ids = [](std::initializer_list<std::shared_ptr<Node>> nodes) {
        std::vector<std::string> list;
        for (const auto& node : nodes)
            list.push_back(node->NodeId);
        return list;
    };
    // Four parents over two children split in halves: parents 0 and 1 lead to child 0, parents 2
    // and 3 to child 1. The lists are compared whole, so an extra link fails too.
    EXPECT_EQ(parents[0]->ListChildrenIds, ids({children[0]}));
    EXPECT_EQ(parents[1]->ListChildrenIds, ids({children[0]}));
    EXPECT_EQ(parents[2]->ListChildrenIds, ids({children[1]}));
    EXPECT_EQ(parents[3]->ListChildrenIds, ids({children[1]}));
    // ParentId holds a single id, and where several nodes lead here it is the last of them: parent
    // 1 for child 0, parent 3 for child 1, and likewise child 1 for the boss.
    EXPECT_EQ(children[0]->ParentId, parents[1]->NodeId);
    EXPECT_EQ(children[1]->ParentId, parents[3]->NodeId);
    const auto& boss = rows[9].front();
    EXPECT_EQ(children[0]->ListChildrenIds, ids({boss}));
    EXPECT_EQ(children[1]->ListChildrenIds, ids({boss}));
    EXPECT_EQ(boss->ParentId, children[1]->NodeId);
}

TEST(SessionMapTest, ASingleStartLeadsToEveryNodeOfAWideSecondRow) {
    RandomExtension::Seed(7);
    const auto map = Template(4, 3, 3).GenerateSessionMap<BaseballTeam>(SmallCatalogue());
    const Rows rows = ByRow(*map);
    // With three rows, row 1 is the one before the boss and so takes the full width of 4.
    ASSERT_EQ(rows[1].size(), 4u);
    EXPECT_EQ(rows[0].front()->ListChildrenIds.size(), 4u);
    for (const auto& node : rows[1])
        EXPECT_EQ(node->ParentId, rows[0].front()->NodeId);
}

TEST(SessionMapTest, AMapSurvivesTheSaveFormat) {
    RandomExtension::Seed(3);
    const auto map = SessionMapMetadata().GenerateSessionMap<BaseballTeam>(SmallCatalogue());
    // The difficulty and the biome are set by hand so that a field missing from the save format
    // shows up as a difference.
    map->Difficulty = SessionMapDifficulty::Hard;
    map->ListLevels.front()->ListAppliedBiomesId = {"BIO_TAILWIND"};
    const auto copy = test::RoundTrip(map);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Id, map->Id);
    EXPECT_EQ(copy->Difficulty, SessionMapDifficulty::Hard);
    // The sizes must match before the loop indexes both lists together.
    ASSERT_EQ(copy->ListLevels.size(), map->ListLevels.size());
    for (std::size_t index = 0; index < map->ListLevels.size(); ++index) {
        const Node& before = *map->ListLevels[index];
        const Node& after = *copy->ListLevels[index];
        EXPECT_EQ(after.NodeId, before.NodeId);
        EXPECT_EQ(after.ParentId, before.ParentId);
        EXPECT_EQ(after.ListChildrenIds, before.ListChildrenIds);
        EXPECT_EQ(after.IsHealNode, before.IsHealNode);
        // Heal nodes carry a null team, and the null itself has to survive the save.
        EXPECT_EQ(after.Team == nullptr, before.Team == nullptr);
        if (before.Team) {
            EXPECT_EQ(after.Team->Name, before.Team->Name);
        }
        EXPECT_EQ(after.ListAppliedBiomesId, before.ListAppliedBiomesId);
    }
}

TEST(SessionMapTest, TheCatalogueFindsTheFirstTemplateOfAnId) {
    SessionMapMetadatas catalogue;
    catalogue.ListMetadatas = {Template(2, 10, 10), Template(3, 5, 5)};
    // The two templates share an id but differ in width, 2 against 3, so the width tells which one
    // was found.
    catalogue.ListMetadatas[0].Id = catalogue.ListMetadatas[1].Id = "MAP_TWIN";
    ASSERT_TRUE(catalogue.GetMetadataById("MAP_TWIN"));
    EXPECT_EQ(catalogue.GetMetadataById("MAP_TWIN")->MaxLeavesLevel, 2);
    EXPECT_EQ(catalogue.GetMetadataById("MAP_NONE"), nullptr);
}

TEST(SessionMapTest, ABrokenTemplateIsRefused) {
    // Each text breaks one rule: a width of zero, a minimum of rows above the maximum, a biome
    // type out of range, and a probability above 100. The refusal comes while the text is read,
    // before a map can be generated from it.
    for (const char* text : {R"({"ListMetadatas":[{"MaxLeavesLevel":0}]})",
                             R"({"ListMetadatas":[{"MinLeavesLevelsNumber":5,"MaxLeavesLevelsNumber":4}]})",
                             R"({"ListMetadatas":[{"ListLevelBiomes":[{"Type":10}]}]})",
                             R"({"ListMetadatas":[{"ListBossBiomes":[{"Probability":101}]}]})"})
        EXPECT_THROW(JsonConverter::FromJson<SessionMapMetadatas>(text), std::invalid_argument) << text;
}

TEST(SessionMapTest, TheShippedTemplatesMakeSoundMapsAndUnlockKnownOnes) {
    Resources::SetRoot(test::AssetsDir());
    const auto catalogue =
        JsonConverter::FromResFile<SessionMapMetadatas>(SessionMapMetadatas::RESOURCE_PATH);
    const auto teams = JsonConverter::FromResFile<TeamData>("Data/teams");
    ASSERT_GE(catalogue.ListMetadatas.size(), 2u);
    EXPECT_GT(catalogue.EntryPrice, 0);
    std::set<std::string> ids;
    for (const auto& metadata : catalogue.ListMetadatas) {
        // insert reports false for an id already present, so this finds duplicates while it fills
        // the set used below.
        EXPECT_TRUE(ids.insert(metadata.Id).second) << metadata.Id;
        EXPECT_FALSE(metadata.Name.empty());
        EXPECT_FALSE(metadata.Description.empty());
        EXPECT_GT(metadata.StartingLives, 0);
        EXPECT_GT(metadata.WinReward, 0);
        for (const auto* list : {&metadata.ListLevelBiomes, &metadata.ListBossBiomes,
                                 &metadata.ListHardDifficultyBiomes, &metadata.ListExtremeDifficultyBiomes})
            for (const auto& biome : *list)
                EXPECT_FALSE(biome.DescriptionFormatter.empty()) << biome.Id;
        RandomExtension::Seed(11);
        ExpectSoundMap(*metadata.GenerateSessionMap<BaseballTeam>(teams), metadata);
    }
    // A second pass, because a template may unlock one that stands later in the list, and the ids
    // are complete only now.
    for (const auto& metadata : catalogue.ListMetadatas)
        if (!metadata.UnlockedMetadataId.empty()) {
            EXPECT_TRUE(ids.contains(metadata.UnlockedMetadataId));
        }
}

} // namespace
} // namespace xb

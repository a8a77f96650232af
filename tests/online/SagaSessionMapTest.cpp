// A session-map run: which nodes are playable, lives and heals, the reward by
// difficulty, the opponent a node gets when it is opened with the modifiers
// drawn for it, and the stars that rate that opponent.

#include "online/SessionLevelStars.h"
#include "online/SessionMapMetadata.h"
#include "online/SessionMapOpponents.h"
#include "online/SessionMapProgress.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/IPlayerCatalogue.h"
#include "sports/baseball/PlayerNames.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Map = SessionMap<BaseballTeam>;

// Both catalogues stay empty, so the rosters have to be filled without any existing player. The
// getters return references to the members, so the object must outlive whoever holds them.
class NoRealPlayers : public IPlayerCatalogue {
public:
    const BattersByCity& GetExistingBatters() override { return batters; }
    const PitchersByCity& GetExistingPitchers() override { return pitchers; }
    BattersByCity batters;
    PitchersByCity pitchers;
};

// With one city and one team name there is only one identity to choose from.
TeamData OneCityTeams() {
    TeamData data;
    data.listCities = {City("Tidewater", "tide", "#114488", 0)};
    data.listTeamNames = {TeamName{"Gulls", "logo_gulls"}};
    return data;
}

SessionBiome Biome(const std::string& id, SessionBiome::SessionBiomeType type, int probability, int bonus) {
    SessionBiome biome;
    biome.Id = id;
    biome.Type = type;
    biome.Probability = probability;
    biome.BonusValue = bonus;
    biome.DescriptionFormatter = id;
    return biome;
}

class SagaSessionMapTest : public ::testing::Test {
protected:
    SagaSessionMapTest() {
        // Seeded before the map is generated, since both the map and the later modifiers are drawn
        // at random.
        RandomExtension::Seed(11);
        // Equal bounds leave no choice in the number of leaves levels.
        metadata.MinLeavesLevelsNumber = metadata.MaxLeavesLevelsNumber = 6;
        metadata.MaxLeavesLevel = 2;
        using Type = SessionBiome::SessionBiomeType;
        // Chances of 100 and 0 take the luck out of the draw: the first modifier is expected on
        // each ordinary opponent and the second on none.
        metadata.ListLevelBiomes = {Biome("always", Type::ContactBonus, 100, 4),
                                    Biome("never", Type::PowerBonus, 0, 9)};
        metadata.ListBossBiomes = {Biome("boss", Type::PositionBonus, 100, 6)};
        metadata.ListHardDifficultyBiomes = {Biome("hard", Type::HardDifficulty, 100, 0)};
        metadata.ListExtremeDifficultyBiomes = {Biome("extreme", Type::ExtremeDifficulty, 100, 0)};
        map = metadata.GenerateSessionMap<BaseballTeam>(OneCityTeams());
    }
    // The n-th node with an opponent, the boss left out.
    SessionMapLevel<BaseballTeam>* Opponent(int n) {
        // The order of the conditions matters: n is compared and lowered only for ordinary
        // opponents, so heal nodes and the boss do not use up a count. Opponent(0) is the first
        // match and Opponent(1) the second.
        for (const auto& node : map->ListLevels)
            if (!node->IsHealNode && !node->IsBossNode && n-- == 0) return node.get();
        // Records the failure without ending the test, and the fallback node keeps callers from
        // dereferencing null.
        ADD_FAILURE() << "too few opponents";
        return map->ListLevels.front().get();
    }
    // The node is named by its id within the current map, and the map also brings the difficulty
    // that takes part in the draw.
    void Open(SessionMapLevel<BaseballTeam>& node) {
        SessionMapOpponents::GenerateFullTeamForLevel(*map, node.NodeId, metadata, names, catalogue);
    }

    SessionMapMetadata metadata;
    std::shared_ptr<Map> map;
    PlayerNames names{std::vector<std::string>{"Ashdown", "Brimley", "Corvell"}};
    NoRealPlayers catalogue;
};

TEST_F(SagaSessionMapTest, OnlyTheStartThenItsChildrenThenEveryNodeAfterTheBossArePlayable) {
    const auto playable = [&](const SessionMapLevel<BaseballTeam>* current) {
        std::vector<std::string> ids;
        for (const auto& node : map->ListLevels)
            if (node->IsPlayable(current)) ids.push_back(node->NodeId);
        return ids;
    };
    const auto& start = *map->ListLevels.front();
    // Without a current node the run has not begun, and only the first node in the list can be
    // played.
    EXPECT_EQ(playable(nullptr), std::vector<std::string>{start.NodeId});
    // The ids are collected in map order, so this also requires the children to be listed in that
    // order.
    EXPECT_EQ(playable(&start), start.ListChildrenIds);
    // The boss is the last node; standing on it opens all nodes, the start included.
    EXPECT_EQ(playable(map->ListLevels.back().get()).size(), map->ListLevels.size());
    EXPECT_EQ(map->GetLevelByNodeId(start.NodeId), &start);
    EXPECT_EQ(map->GetLevelByNodeId("nowhere"), nullptr);
}

TEST_F(SagaSessionMapTest, LivesStayWithinZeroAndTenAndOnlyWinsMove) {
    // The run begins with one life, so a single loss is enough to reach zero.
    SessionMapState state(1);
    SessionMapProgress::OnLevelPlayed(state, "A", true);
    SessionMapProgress::OnLevelPlayed(state, "B", false);
    // The win on A moved the run there. The loss on B cost the life but neither moved the run nor
    // entered B among the played nodes.
    EXPECT_EQ(state.CurrentNodeId, "A");
    EXPECT_EQ(state.ListPlayedNodesId, std::vector<std::string>{"A"});
    EXPECT_EQ(state.Lives, 0);
    EXPECT_TRUE(SessionMapProgress::HasLost(state));
    SessionMapProgress::OnLevelPlayed(state, "C", false);
    EXPECT_EQ(state.Lives, 0);
    // Twenty lives overshoot the maximum and are cut to it, and the heal that follows must not go
    // past it either.
    SessionMapProgress::AddLives(state, 20);
    SessionMapProgress::HealMe(state);
    EXPECT_EQ(state.Lives, SessionMapProgress::MAX_LIVES);
    // Difficulties 0, 1 and 2 pay 500, 1000 and 1500.
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        EXPECT_EQ(SessionMapProgress::GetMapReward(500, difficulty), 500 * (difficulty + 1));
}

TEST_F(SagaSessionMapTest, AnOpenedNodeGetsAFullRosterAndItsModifiersOnce) {
    auto* node = Opponent(1);
    ASSERT_TRUE(node && node->Team);
    EXPECT_TRUE(node->Team->listBatters.empty()) << "a stored map holds identities only";
    Open(*node);
    EXPECT_GE(node->Team->listBatters.size(), 14u);
    EXPECT_GE(node->Team->listPitchers.size(), 9u);
    ASSERT_TRUE(node->GameConfig);
    EXPECT_EQ(node->ListAppliedBiomesId, std::vector<std::string>{"always"});
    EXPECT_EQ(node->GameConfig->ContactBonus, 4);
    // A copy, so the second opening cannot change what the roster is compared with.
    const auto roster = node->Team->listBatters;
    Open(*node);
    EXPECT_EQ(node->Team->listBatters, roster) << "opened twice, it keeps its opponent";
    // Still 4 and not 8: the bonus is not added again when the node is reopened.
    EXPECT_EQ(node->GameConfig->ContactBonus, 4);

    // The boss draws from its own list, so the "always" modifier of the ordinary levels is absent
    // here.
    auto& boss = *map->ListLevels.back();
    Open(boss);
    EXPECT_EQ(boss.ListAppliedBiomesId, std::vector<std::string>{"boss"});
    EXPECT_EQ(boss.GameConfig->PositionBonus, "C");
    EXPECT_EQ(boss.GameConfig->PositionBonusValue, 6);
}

TEST_F(SagaSessionMapTest, DifficultyAddsItsListWithoutChangingTheTemplate) {
    const auto levelBiomes = metadata.ListLevelBiomes.size();
    // The difficulty is set on a map that already exists, so it has to be read when a node is
    // opened. Each step below opens another node, because an opened one keeps its modifiers.
    map->Difficulty = SessionMapDifficulty::Hard;
    Open(*Opponent(1));
    EXPECT_EQ(Opponent(1)->ListAppliedBiomesId, (std::vector<std::string>{"always", "hard"}));
    EXPECT_TRUE(Opponent(1)->GameConfig->IsHardMode);
    map->Difficulty = SessionMapDifficulty::Extreme;
    Open(*Opponent(2));
    // Extreme brings its own list in place of the hard one; the two do not add up.
    EXPECT_EQ(Opponent(2)->ListAppliedBiomesId, (std::vector<std::string>{"always", "extreme"}));
    // The difficulty's modifiers must not be appended to the shared template, or they would leak
    // into nodes opened later, such as the regular one below.
    EXPECT_EQ(metadata.ListLevelBiomes.size(), levelBiomes);
    map->Difficulty = SessionMapDifficulty::Regular;
    Open(*Opponent(3));
    EXPECT_EQ(Opponent(3)->ListAppliedBiomesId, std::vector<std::string>{"always"});
}

TEST_F(SagaSessionMapTest, ATemplateAimingAtNothingStillFillsTheRoster) {
    for (const float minOps : {0.0f, -1.0f, 0.95f}) {
        SCOPED_TRACE(minOps);
        metadata.MinOps = minOps;
        // The map from the constructor was made before MinOps changed, so a new one is generated
        // for each value.
        map = metadata.GenerateSessionMap<BaseballTeam>(OneCityTeams());
        auto* node = Opponent(1);
        Open(*node);
        EXPECT_GE(node->Team->listBatters.size(), 14u);
    }
}

TEST_F(SagaSessionMapTest, StarsRateTheLineupAndTheAce) {
    BaseballGameConfig hard, extreme;
    hard.IsHardMode = true;
    extreme.IsExtremeMode = true;
    struct Case {
        double value;
        const BaseballGameConfig* config;
        int stars;
    };
    // At .800 the rating is 2, hard mode raises it to 3 and extreme to 4. Five stars begin at .850
    // itself, and .860 gets no more than that.
    const Case batting[] = {{0.80, nullptr, 2}, {0.85, nullptr, 5}, {0.86, nullptr, 5},
                            {0.70, nullptr, 1}, {0.80, &extreme, 4}, {0.80, &hard, 3}};
    for (const auto& c : batting)
        EXPECT_EQ(SessionLevelStars::FromLineupOps(c.value, c.config), c.stars) << c.value;
    // A lower earned run average is better, so 7.0 rates one star and 3.2 two. Hard mode lifts the
    // 3.2 to three, and 0.5 in extreme mode gives five.
    const Case pitching[] = {{3.2, nullptr, 2}, {7.0, nullptr, 1}, {3.2, &hard, 3}, {0.5, &extreme, 5}};
    for (const auto& c : pitching)
        EXPECT_EQ(SessionLevelStars::FromStarterEra(c.value, c.config), c.stars) << c.value;
    // The average of nine .850 hitters, summed as the lineup does.
    EXPECT_EQ(SessionLevelStars::FromLineupOps((0.85 * 9) / 9, nullptr), 5);
}

} // namespace
} // namespace xb

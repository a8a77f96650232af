// The off-field world's day: the chances of a place and of an action, the
// traits they ask for, and the days a world without places or a league of
// empty rosters gets through without stopping.

#include "sports/baseball/WorldEngine.h"

#include "baseball/SeasonFixtures.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballSeasonDayEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

struct Turn {
    std::string player;
    std::string team;
};

class WorldEngineTest : public ::testing::Test {
protected:
    WorldEngineTest() {
        RandomExtension::Seed(7);
        engine.SetRewardApplier([this](BaseballSeason&, SportsTeam& team, SportsPlayer& player,
                                       const std::vector<nlohmann::json>& rewards) {
            EXPECT_EQ(rewards.size(), 1u);
            turns.push_back({player.Id, team.Id});
        });
        engine.SetTraitCheck([this](const SportsPlayer& player, const std::string& traitId) {
            return player.Id == traited && (traitId == "calm" || traitId == "bold");
        });
    }
    ~WorldEngineTest() override {
        engine.Init(nullptr);
        engine.SetRewardApplier(nullptr);
        engine.SetTraitCheck(nullptr);
    }

    // One place with one action rewarded once; the players drawn each day.
    void World(int nothing, int works, std::vector<std::string> placeTraits = {}, int players = 200) {
        auto metadatas = std::make_shared<WorldMetadatas>();
        metadatas->WorldLoopPlayersCount = players;
        WorldPlace place;
        place.Id = "diner";
        place.Name = "the diner";
        place.ProbabilityToDoNothing = nothing;
        place.HasTraitsCondition = !placeTraits.empty();
        place.ListConditionTraits = std::move(placeTraits);
        WorldPlace::WorldPlaceAction action;
        action.InternalLabel = "pancakes";
        action.ProbabilityThatItWorks = works;
        action.ListRewards = {nlohmann::json{{"RewardValueType", 2}, {"RewardValue", 3}}};
        place.ListActions = {action};
        metadatas->ListPlaces = {place};
        engine.Init(metadatas);
    }

    WorldEngine& engine = WorldEngine::GetInstance();
    std::shared_ptr<BaseballSeason> season = test::MakeLeague(4);
    std::vector<Turn> turns;
    std::string traited;
};

TEST_F(WorldEngineTest, ThePlaceAndTheActionRollTheirChances) {
    // An action works only on a roll below its chance: a chance of 1 never
    // works, and a chance of 100 misses on a roll of 100.
    const struct {
        int nothing;
        int works;
        bool acts;
        bool everyPlayer;
    } cases[] = {{100, 100, false, false}, {0, 0, false, false}, {0, 1, false, false},
                 {0, 100, true, false}, {50, 50, true, false}};
    for (const auto& c : cases) {
        turns.clear();
        World(c.nothing, c.works, {}, 1000);
        engine.SimulateWorld(*season);
        EXPECT_EQ(!turns.empty(), c.acts) << c.nothing << "/" << c.works;
        EXPECT_EQ(turns.size() == 1000u, c.everyPlayer) << c.nothing << "/" << c.works;
    }
}

TEST_F(WorldEngineTest, EveryTraitOfTheConditionIsNeeded) {
    traited = season->ListTeams[1]->listBatters[0]->Id;
    World(0, 100, {"calm", "bold"}, 400);
    engine.SimulateWorld(*season);
    ASSERT_FALSE(turns.empty());
    for (const auto& turn : turns)
        EXPECT_EQ(turn.player, traited);

    turns.clear();
    World(0, 100, {"calm", "bold", "shy"}, 400);
    engine.SimulateWorld(*season);
    EXPECT_TRUE(turns.empty());
}

TEST_F(WorldEngineTest, AnEmptyWorldOrRosterSkipsTheDay) {
    World(0, 100);
    for (const auto& team : season->ListTeams) {
        team->listBatters.clear();
        team->listPitchers.clear();
    }
    EXPECT_NO_THROW(engine.SimulateWorld(*season));
    EXPECT_TRUE(turns.empty());

    engine.Init(std::make_shared<WorldMetadatas>());
    BaseballSeasonDayEngine day;
    EXPECT_NO_THROW(day.SimulateWorld(*test::MakeLeague(2)));
    EXPECT_TRUE(turns.empty());
}

TEST_F(WorldEngineTest, OnlyABaseballSaveLivesTheWorld) {
    World(0, 100);
    auto& hub = DataContainer::Instance();
    hub.Type = GameType::Hockey;
    engine.SimulateWorld(*season);
    hub.Type = GameType::Baseball;
    EXPECT_TRUE(turns.empty());
}

class WorldRecordTest : public test::SeasonStoreTest {};

TEST_F(WorldRecordTest, TheRecordIsReadOnceAndStoredOnlyWhenRead) {
    auto& engine = WorldEngine::GetInstance();
    engine.RestartGame();
    engine.SaveWorld();
    EXPECT_EQ(saver->Load<WorldData>(WorldEngine::PREFS_WORLD_DATA), nullptr);

    const auto world = engine.GetWorldData();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->ListCompanies.empty());
    world->ListBands.emplace_back().Name = "The Infield Flies";
    EXPECT_EQ(engine.GetWorldData(), world);
    engine.SaveWorld();
    engine.RestartGame();
    const auto reloaded = engine.GetWorldData();
    ASSERT_EQ(reloaded->ListBands.size(), 1u);
    EXPECT_EQ(reloaded->ListBands[0].Name, "The Infield Flies");
    EXPECT_EQ(reloaded->ListBands[0].Id, world->ListBands[0].Id);
    EXPECT_EQ(reloaded->ListBands[0].Id.size(), 7u);
    engine.RestartGame();
}

TEST_F(WorldEngineTest, APlaceAskingForNoTraitInParticularWelcomesEveryone) {
    auto metadatas = std::make_shared<WorldMetadatas>();
    metadatas->WorldLoopPlayersCount = 50;
    WorldPlace place;
    place.ProbabilityToDoNothing = 0;
    place.HasTraitsCondition = true;
    place.ListActions.emplace_back().ListRewards = {nlohmann::json{{"RewardValueType", 2}}};
    metadatas->ListPlaces = {place};
    engine.Init(metadatas);
    RandomExtension::Seed(11);
    engine.SimulateWorld(*season);
    const auto withEmptyCondition = turns.size();

    // The same days with no condition at all bring the same turns.
    turns.clear();
    metadatas->ListPlaces[0].HasTraitsCondition = false;
    RandomExtension::Seed(11);
    engine.SimulateWorld(*season);
    EXPECT_GT(withEmptyCondition, 0u);
    EXPECT_EQ(withEmptyCondition, turns.size());
}

TEST(WorldPlaceRecord, ARecordMadeInCodeHasItsOwnIdAndTheUsualChances) {
    const WorldPlace first;
    const WorldPlace second;
    EXPECT_EQ(first.Id.size(), 7u);
    EXPECT_NE(first.Id, second.Id);
    EXPECT_EQ(first.ProbabilityToDoNothing, 70);
    EXPECT_EQ(WorldPlace::WorldPlaceAction().ProbabilityThatItWorks, 100);
    WorldMetadatas world;
    world.ListPlaces = {first, second};
    EXPECT_EQ(world.GetPlaceById(second.Id), &world.ListPlaces[1]);
    EXPECT_EQ(world.GetPlaceById("nowhere"), nullptr);
    const auto read = JsonConverter::FromJson<WorldPlace::WorldPlaceAction>(R"({"OrganizationType":2})");
    EXPECT_EQ(read.OrganizationType, WorldData::WorldOrganization::Newspaper);
}

TEST(WorldMetadatasContent, ShipsPlacesWithActionsAndRewards) {
    Resources::SetRoot(test::AssetsDir());
    const auto world = JsonConverter::FromResFile<WorldMetadatas>(WorldMetadatas::RESOURCE_PATH);
    EXPECT_GT(world.WorldLoopPlayersCount, 0);
    EXPECT_GE(world.ListPlaces.size(), 5u);
    for (const auto& place : world.ListPlaces) {
        EXPECT_EQ(world.GetPlaceById(place.Id), &place);
        EXPECT_FALSE(place.Name.empty());
        EXPECT_GE(place.ListActions.size(), 3u) << place.Id;
        EXPECT_GE(place.ProbabilityToDoNothing, 0);
        EXPECT_LE(place.ProbabilityToDoNothing, 100);
        for (const auto& action : place.ListActions) {
            EXPECT_FALSE(action.InternalLabel.empty());
            EXPECT_GT(action.ProbabilityThatItWorks, 0) << action.InternalLabel;
            EXPECT_LE(action.ProbabilityThatItWorks, 100);
            EXPECT_FALSE(action.ListRewards.empty()) << action.InternalLabel;
        }
    }
}

} // namespace
} // namespace xb

// The off-field world as the game attaches it: an action's rewards reach the
// player and his own team, a reward the game cannot read is left out, and a
// place asks the players' real traits; the shipped world names only traits
// the game has.

#include "baseball/SeasonFixtures.h"
#include "franchise/RandomEvent.h"
#include "franchise/WillEngine.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballSeasonDayEngine.h"
#include "sports/baseball/WorldEngine.h"
#include "sports/baseball/WorldEngineHooks.h"

#include <gtest/gtest.h>
#include <map>

namespace xb {
namespace {

class WorldRewardsTest : public test::SeasonStoreTest {
protected:
    WorldRewardsTest() {
        auto catalogue = std::make_shared<WillData>();
        WillTraitMetadata owl;
        owl.Id = "owl";
        owl.Name = "Night owl";
        catalogue->listWillTraitMetadatas = {owl};
        will.InitMetadata(catalogue);
        will.RestartGame();
    }
    ~WorldRewardsTest() override {
        WorldEngine::GetInstance().Init(nullptr);
        WorldEngine::GetInstance().SetRewardApplier(nullptr);
        WorldEngine::GetInstance().SetTraitCheck(nullptr);
        will.InitMetadata(nullptr);
        will.RestartGame();
    }

    WillEngine& will = WillEngine::GetInstance();
    std::shared_ptr<BaseballSeason> season = test::MakeLeague(4);
};

TEST_F(WorldRewardsTest, TheRewardsReachThePlayerAndHisTeamAndAnUnreadableOrUnknownOneIsLeftOut) {
    auto& team = *season->ListTeams[2];
    auto& player = *team.listBatters[0];
    const int points = team.TrainingPoints();
    const int morale = player.Morale();
    const std::vector<nlohmann::json> rewards = {
        {{"RewardValueType", 0}, {"RewardValue", 2}},   {{"RewardValueType", "a lot"}, {"RewardValue", 50}},
        {{"RewardValueType", 99}, {"RewardValue", 50}}, {{"RewardValueType", 7}, {"TraitId", "nobody"}},
        {{"RewardValueType", 2}, {"RewardValue", -5}},  {{"RewardValueType", 7}, {"TraitId", "owl"}}};
    ApplyWorldRewards(*season, team, player, rewards);
    EXPECT_EQ(team.TrainingPoints(), points + 2);
    EXPECT_EQ(player.Morale(), morale - 5);
    EXPECT_TRUE(will.HasPlayerTrait(player, "owl"));
    EXPECT_EQ(will.GetTraitsForPlayer(player).size(), 1u);
}

TEST_F(WorldRewardsTest, ThePlaceOfNightOwlsWelcomesOnlyThePlayersWithTheTrait) {
    const auto& owlTeam = *season->ListTeams[1];
    auto& owl = *owlTeam.listPitchers[0];
    owl.AddPopularity(-SportsPlayer::POPULARITY_MAX);
    will.AddTraitToPlayer(owl, owlTeam, *will.GetWillData()->GetTraitById("owl"));

    auto metadatas = std::make_shared<WorldMetadatas>();
    metadatas->WorldLoopPlayersCount = 800;
    WorldPlace place;
    place.Name = "the all-night diner";
    place.ProbabilityToDoNothing = 0;
    place.HasTraitsCondition = true;
    place.ListConditionTraits = {"owl"};
    WorldPlace::WorldPlaceAction action;
    action.InternalLabel = "pancakes at three";
    action.ListRewards = {nlohmann::json{{"RewardValueType", 4}, {"RewardValue", 1}}};
    place.ListActions = {action};
    metadatas->ListPlaces = {place};
    BaseballSeasonDayEngine day;
    day.InitWorldMetadatas(metadatas);

    std::map<std::string, int> popularity;
    for (const auto& player : season->GetAllListPlayers())
        popularity[player->Id] = player->Popularity();
    day.SimulateWorld(*season);
    for (const auto& player : season->GetAllListPlayers()) {
        if (player->Id == owl.Id)
            EXPECT_GT(player->Popularity(), popularity[player->Id]);
        else
            EXPECT_EQ(player->Popularity(), popularity[player->Id]) << player->Name;
    }
}

TEST(WorldContent, EveryTraitTheWorldAsksForOrGivesIsInTheCatalogue) {
    Resources::SetRoot(test::AssetsDir());
    const auto world = JsonConverter::FromResFile<WorldMetadatas>(WorldMetadatas::RESOURCE_PATH);
    WillData traits;
    traits.RefreshTraits();
    bool asksForATrait = false;
    bool givesATrait = false;
    const auto known = [&](const std::vector<std::string>& ids, const std::string& where) {
        for (const auto& id : ids) {
            EXPECT_TRUE(traits.GetTraitById(id)) << where << " asks for " << id;
            asksForATrait = true;
        }
    };
    for (const auto& place : world.ListPlaces) {
        known(place.ListConditionTraits, place.Id);
        for (const auto& action : place.ListActions) {
            known(action.ListConditionTraits, action.InternalLabel);
            for (const auto& entry : action.ListRewards) {
                const auto reward = entry.get<RandomEventReward>();
                if (reward.TraitId.empty()) continue;
                EXPECT_TRUE(traits.GetTraitById(reward.TraitId)) << action.InternalLabel;
                givesATrait = true;
            }
        }
    }
    EXPECT_TRUE(asksForATrait && givesATrait);
}

} // namespace
} // namespace xb

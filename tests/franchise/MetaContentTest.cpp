// The shipped challenge catalogues and scenarios: enough of every kind the
// game draws, a chain whose every step exists, texts whose tokens are right,
// and a goal for every scenario.

#include "franchise/ChallengeModels.h"
#include "franchise/Scenario.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using Type = ChallengeModel::ChallengeType;

class MetaContentTest : public ::testing::Test {
protected:
    // The resource files are looked up under this root, so it has to be set before a test loads a
    // catalogue.
    MetaContentTest() { Resources::SetRoot(test::AssetsDir()); }
};

TEST_F(MetaContentTest, TheChallengeCatalogueOffersEnoughOfEveryKind) {
    const auto models = JsonConverter::FromResFile<ChallengeModels>(ChallengeModels::RESOURCE_PATH);
    int daily = 0, weekly = 0, player = 0, offlineDaily = 0, offlineWeekly = 0, meta = 0;
    for (const auto& model : models.ListChallengeModels) {
        SCOPED_TRACE(model.Id);
        EXPECT_FALSE(model.Title.empty());
        // Starter steps have a catalogue of their own, checked in the next test, and must not be
        // mixed in here.
        EXPECT_NE(model.Type, Type::STARTER);
        EXPECT_GT(model.XFactor, 0);
        EXPECT_GE(model.XMinValue, 1) << "a target is never below 1";
        // With bounds of 1 and 2 the target can only be 1. Equal bounds would leave no value to
        // draw.
        EXPECT_GT(model.XMaxValue, model.XMinValue) << "the upper bound is never drawn";
        // Challenges about accomplishing others are counted apart and skip the rest, so they do
        // not help to fill the daily or weekly numbers.
        if (model.Type == Type::CHALLENGE_ACCOMPLISHED) {
            ++meta;
            continue;
        }
        // Player challenges also leave the loop early. Their texts must contain the token PLAYER,
        // in capitals, because the search is case sensitive.
        if (model.IsEligibleForPlayerProcedural) {
            ++player;
            EXPECT_TRUE(model.IsDaily);
            EXPECT_EQ(model.Type, Type::HR) << "only home runs move a player challenge";
            EXPECT_NE(model.Description.find("PLAYER"), std::string::npos);
            EXPECT_NE(model.PlayerProceduralMessage.find("PLAYER"), std::string::npos);
            continue;
        }
        daily += model.IsDaily;
        weekly += model.IsWeekly;
        // Counts the challenges that need neither online play nor the user's own player. Each of
        // them is in the plain daily or weekly count as well.
        offlineDaily += model.IsDaily && !model.IsTiedToMp() && !model.IsEligibleForMyPlayer;
        offlineWeekly += model.IsWeekly && !model.IsTiedToMp() && !model.IsEligibleForMyPlayer;
    }
    EXPECT_GE(meta, 1);
    EXPECT_GE(player, 5);
    EXPECT_GE(offlineDaily, 5) << "a save without online play still fills a daily set";
    EXPECT_GE(offlineWeekly, 5);
    EXPECT_GE(daily, offlineDaily);
    EXPECT_GE(weekly, offlineWeekly);
}

TEST_F(MetaContentTest, EveryStarterStepThatIsOpenedExistsAndTheChainStartsAtStepZero) {
    const auto starters = JsonConverter::FromResFile<ChallengeModels>(ChallengeModels::STARTER_RESOURCE_PATH);
    ASSERT_FALSE(starters.ListChallengeModels.empty());
    EXPECT_EQ(starters.ListChallengeModels.front().StarterId, 0);
    // Step 0 counts as reached from the start, since it opens the chain and needs no other step to
    // unlock it.
    std::set<int> reached{0};
    for (const auto& model : starters.ListChallengeModels) {
        SCOPED_TRACE(model.Id);
        EXPECT_EQ(model.Type, Type::STARTER);
        EXPECT_FALSE(model.Title.empty());
        EXPECT_FALSE(model.Description.empty());
        for (const int next : model.UnlockedChallengeId) {
            // The lookup gives a null pointer for an unknown id, so a step that unlocks a missing
            // one fails here with that id in the message.
            EXPECT_NE(starters.GetStarterModel(next), nullptr) << next;
            reached.insert(next);
        }
    }
    // This needs a second pass: a step may be unlocked by one that stands later in the file, so
    // the set is complete only after the first loop.
    for (const auto& model : starters.ListChallengeModels)
        EXPECT_TRUE(reached.count(model.StarterId)) << model.Id;
}

TEST_F(MetaContentTest, AScenarioWithGoalsHasTheSeasonLimitTheyAreJudgedAt) {
    const auto scenarios = JsonConverter::FromResFile<ScenarioMetadatas>(ScenarioMetadatas::RESOURCE_PATH);
    EXPECT_GE(scenarios.ListScenarios.size(), 5u);
    int judged = 0;
    for (const auto& scenario : scenarios.ListScenarios) {
        SCOPED_TRACE(scenario.Id);
        EXPECT_FALSE(scenario.Description.empty());
        // The equality works both ways: goals without a season limit would not be judged, and a
        // limit without goals would end a scenario with nothing to judge.
        EXPECT_EQ(scenario.HasVictoryConditions, scenario.SeasonConfig->IsTimeLimited)
            << "goals are judged only when the last season ends";
        // The number of seasons matters only when the limit is on, so unlimited scenarios may hold
        // any value.
        if (scenario.SeasonConfig->IsTimeLimited) {
            EXPECT_GT(scenario.SeasonConfig->MaxSeasons, 0);
        }
        // The flag adds 1 or 0, so this counts the scenarios that have goals.
        judged += scenario.HasVictoryConditions;
    }
    EXPECT_GE(judged, 5);
}

} // namespace
} // namespace xb

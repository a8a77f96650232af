// The packaged basketball strategy and goal catalogues, and the checks that
// refuse a damaged one.

#include "franchise/PlayerGoalMetadata.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "sports/basketball/BasketGoalMetadatas.h"
#include "sports/basketball/BasketballGameStrategies.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>

namespace xb {
namespace {

using Type = BasketballGameStrategy::StrategyType;
using GoalType = BasketPlayerGoalMetadata::GoalType;

class BasketballCatalogueTest : public ::testing::Test {
protected:
    // The resource root has to be set before a catalogue is loaded, because Load takes no path.
    void SetUp() override { Resources::SetRoot(test::AssetsDir()); }
};

TEST_F(BasketballCatalogueTest, ThePackagedStrategiesHoldEveryIdATeamCanPlay) {
    const auto catalogue = BasketballGameStrategies::Load();
    // Offences run from id 1 to 7 and defences from 1 to 4, in separate number ranges: id 3 names
    // one strategy of each side.
    for (const auto& [isOffense, count] : {std::pair{true, 7}, {false, 4}}) {
        for (int id = 1; id <= count; ++id) {
            const auto* strategy = catalogue.GetStrategyById(id, isOffense);
            // ASSERT stops the test on a missing id, before the null pointer is used below.
            ASSERT_TRUE(strategy) << isOffense << " " << id;
            SCOPED_TRACE(strategy->Name);
            EXPECT_FALSE(strategy->Name.empty());
            EXPECT_FALSE(strategy->Description.empty());
            // Together these three checks keep the bonuses in order: 0 <= SecondaryBonus <=
            // MainBonus <= 20.
            EXPECT_GE(strategy->MainBonus, strategy->SecondaryBonus);
            EXPECT_GE(strategy->SecondaryBonus, 0);
            EXPECT_LE(strategy->MainBonus, 20);
            if (!isOffense) {
                EXPECT_TRUE(strategy->Type == Type::BALANCED || strategy->Type == Type::THREE ||
                            strategy->Type == Type::PAINT || strategy->Type == Type::ASSISTS ||
                            strategy->Type == Type::REBOUNDS)
                    << "a defence acts only on what it can lower";
            }
        }
    }
    // The stars' main offences.
    EXPECT_EQ(catalogue.GetStrategyById(6, true)->Type, Type::GUARDS);
    EXPECT_EQ(catalogue.GetStrategyById(7, true)->Type, Type::SF);
    EXPECT_EQ(catalogue.GetStrategyById(4, true)->Type, Type::BIG_MEN);
    // The first id past the end of each range, 8 for offences and 5 for defences, gives null
    // instead of throwing.
    EXPECT_EQ(catalogue.GetStrategyById(8, true), nullptr);
    EXPECT_EQ(catalogue.GetStrategyById(5, false), nullptr);
}

TEST_F(BasketballCatalogueTest, ADamagedStrategyCatalogueIsRefused) {
    // Each case below damages its own copy of this good catalogue, so one fault cannot hide behind
    // another.
    const auto catalogue = BasketballGameStrategies::Load();
    auto missing = catalogue;
    // Leaves a gap in the defences' 1 to 4. A missing strategy is a runtime_error, while a
    // repeated or untyped one is an invalid_argument.
    std::erase_if(missing.ListStrategies, [](const auto& s) { return !s.IsOffense && s.Id == 3; });
    EXPECT_THROW(missing.Validate(), std::runtime_error);
    auto twice = catalogue;
    twice.ListStrategies.push_back(catalogue.ListStrategies.front());
    EXPECT_THROW(twice.Validate(), std::invalid_argument);
    auto untyped = catalogue;
    untyped.ListStrategies.front().Type = static_cast<Type>(12);
    EXPECT_THROW(untyped.Validate(), std::invalid_argument);
}

TEST_F(BasketballCatalogueTest, ThePackagedGoalsCoverEveryKindWithinAFavouritesReach) {
    const auto goals = BasketGoalMetadatas::Load();
    const auto tuning =
        JsonConverter::FromResFile<PlayerGoalGenericMetadatas>(PlayerGoalGenericMetadatas::RESOURCE_PATH);
    // What an elite player gathers in a season of 82 games, by kind.
    const std::map<GoalType, double> seasonOfAStar = {{GoalType::POINTS, 20 * 82.0},
                                                      {GoalType::REBOUNDS, 8 * 82.0},
                                                      {GoalType::ASSISTS, 6 * 82.0},
                                                      {GoalType::BLOCKS, 1.5 * 82},
                                                      {GoalType::STEALS, 1.5 * 82}};
    std::set<GoalType> kinds;
    for (const auto& goal : goals->ListGoalMetadatas) {
        SCOPED_TRACE(goal.Id);
        kinds.insert(goal.Type);
        EXPECT_FALSE(goal.Name.empty());
        EXPECT_FALSE(goal.Description.empty());
        EXPECT_FALSE(goal.SuccessText.empty());
        EXPECT_TRUE(goal.IsEnabled);
        // The highest target a player can be given. A goal that grows with level is multiplied by
        // the top level: a MaxRange of 100 with a MaxLevel of 5 would ask for 500.
        const int hardest = goal.MaxRange * (goal.CanRangeBeMultipliedByLevel ? tuning.MaxLevel : 1);
        // For points the ceiling is 20 * 82 = 1640, for blocks 1.5 * 82 = 123. A kind absent from
        // the map makes at() throw, so a new kind fails the test until it gets a ceiling.
        EXPECT_LE(hardest, seasonOfAStar.at(goal.Type));
    }
    // Since at() lets through just the five kinds of the map, a count of five means that each of
    // them has at least one goal.
    EXPECT_EQ(kinds.size(), 5u);

    const auto shared = BasketGoalMetadatas::Share(goals);
    ASSERT_EQ(shared.size(), goals->ListGoalMetadatas.size());
    // Equal addresses show that Share points into the loaded list and does not copy the goals.
    EXPECT_EQ(shared.front().get(), &goals->ListGoalMetadatas.front());
}

TEST_F(BasketballCatalogueTest, ADamagedGoalCatalogueIsRefused) {
    BasketGoalMetadatas goals;
    // An empty catalogue is refused as a runtime_error, unlike the faults in single goals below.
    EXPECT_THROW(goals.Validate(), std::runtime_error);
    BasketPlayerGoalMetadata goal;
    goal.Id = "g";
    // The range runs backwards, from 5 down to 3. Raising MaxRange to 5 below makes it a single
    // value, which is accepted.
    goal.MinRange = 5;
    goal.MaxRange = 3;
    goals.ListGoalMetadatas = {goal};
    EXPECT_THROW(goals.Validate(), std::invalid_argument);
    goals.ListGoalMetadatas.front().MaxRange = 5;
    EXPECT_NO_THROW(goals.Validate());
    // The copy has the same id \"g\" and is otherwise valid, so the repeat is what gets refused.
    goals.ListGoalMetadatas.push_back(goals.ListGoalMetadatas.front());
    EXPECT_THROW(goals.Validate(), std::invalid_argument);
}

} // namespace
} // namespace xb

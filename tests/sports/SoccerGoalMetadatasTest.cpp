// The favourite soccer player's goal templates: the packaged list covers the
// four statistics with sensible ranges, and a game's line adds what a goal
// counts.

#include "sports/soccer/SoccerGoalMetadatas.h"

#include "model/Resources.h"
#include "sports/soccer/SoccerGameStats.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace xb {
namespace {

using Goal = SoccerPlayerGoalMetadata::GoalType;

TEST(SoccerGoalMetadatas, ThePackagedTemplatesCoverEveryStatisticWithSensibleRanges) {
    // The root has to be set before Load, which reads the packaged templates from it.
    Resources::SetRoot(test::AssetsDir());
    const auto metadatas = SoccerGoalMetadatas::Load();
    std::set<Goal> types;
    std::set<std::string> ids;
    for (const auto& metadata : metadatas.ListGoalMetadatas) {
        SCOPED_TRACE(metadata.Id);
        types.insert(metadata.Type);
        // The insert reports false for an id already in the set, so a duplicate fails at its
        // second template.
        EXPECT_TRUE(ids.insert(metadata.Id).second) << "ids are unique";
        EXPECT_FALSE(metadata.Name.empty());
        EXPECT_FALSE(metadata.Description.empty());
        EXPECT_FALSE(metadata.SuccessText.empty());
        EXPECT_GE(metadata.MinRange, 1);
        EXPECT_LE(metadata.MinRange, metadata.MaxRange);
        EXPECT_LE(metadata.MaxRange, 150);
        // Addresses are compared: FindById returns a pointer into ListGoalMetadatas, not a copy,
        // so the result must not outlive the list.
        EXPECT_EQ(metadatas.FindById(metadata.Id), &metadata);
    }
    // Set equality works both ways, failing on a statistic without a template as well as on a type
    // outside these four.
    EXPECT_EQ(types, (std::set<Goal>{Goal::GOALS, Goal::ASSISTS, Goal::INTERCEPTIONS, Goal::PASSES}));
    EXPECT_EQ(metadatas.ForGoalsEngine().size(), metadatas.ListGoalMetadatas.size());
    EXPECT_EQ(metadatas.FindById("no such goal"), nullptr);
}

TEST(SoccerGoalMetadatas, AGamesLineAddsWhatTheGoalCounts) {
    SoccerGameStats line;
    line.Goals = 2;
    line.Assists = 1;
    line.Interceptions = 4;
    line.PassesAttempted = 30;
    line.PassesCompleted = 25;
    struct Case {
        Goal type;
        bool isGoalkeeper;
        int count;
    };
    // Passes count when completed, so 30 attempted with 25 completed give 25. A goalkeeper's Goals
    // are goals let in and add 0 to a scoring goal, while his passes count like anyone's.
    const Case cases[] = {
        {Goal::GOALS, false, 2},   {Goal::ASSISTS, false, 1}, {Goal::INTERCEPTIONS, false, 4},
        {Goal::PASSES, false, 25}, {Goal::GOALS, true, 0},    {Goal::PASSES, true, 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoccerPlayerGoalMetadata::CountFromGame(line, c.type, c.isGoalkeeper), c.count)
            << static_cast<int>(c.type) << (c.isGoalkeeper ? " goalkeeper" : "");
}

} // namespace
} // namespace xb

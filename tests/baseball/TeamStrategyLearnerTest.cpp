/*
 * Checks how a club learns which lineup order to use. The learner keeps one counter per strategy,
 * and the highest counter picks the strategy; onGameEnd then raises that strategy's counter after
 * a win or lowers it after a loss. The next choice depends on those changes, so the order of calls
 * matters.
 */
#include "sports/baseball/TeamStrategyLearner.h"

#include "model/RandomExtension.h"

#include <gtest/gtest.h>
#include <vector>

namespace xb {
namespace {

// Overwrites the random starting counters, so that the tests below do not depend on the seed.
TeamStrategyLearner WithCounters(int ops, int obp, int slg, int woba) {
    TeamStrategyLearner learner;
    learner.lineupOpsEfficiency = ops;
    learner.lineupObpEfficiency = obp;
    learner.lineupSlgEfficiency = slg;
    learner.lineupWobaEfficiency = woba;
    return learner;
}

TEST(TeamStrategyLearner, CountersStartBetweenZeroAndThree) {
    RandomExtension::Seed(5);
    for (int i = 0; i < 200; ++i) {
        const TeamStrategyLearner learner;
        for (int counter : {learner.lineupOpsEfficiency, learner.lineupObpEfficiency,
                            learner.lineupSlgEfficiency, learner.lineupWobaEfficiency}) {
            ASSERT_GE(counter, 0);
            ASSERT_LE(counter, 3);
        }
    }
}

TEST(TeamStrategyLearner, HighestCounterWinsAndTiesGoToTheEarlierStrategy) {
    struct Case {
        int ops, obp, slg, woba;
        int strategy;
        const char* name;
    };
    // Ties resolve in the order OPS, OBP, SLG, WOBA. The last row shows that counters below zero
    // still compare normally: -1 beats -2.
    const Case cases[] = {
        {2, 3, 3, 1, TeamStrategyLearner::LINEUP_STRAT_OBP, "OBP"},
        {1, 1, 1, 1, TeamStrategyLearner::LINEUP_STRAT_OPS, "OPS"},
        {0, 0, 4, 4, TeamStrategyLearner::LINEUP_STRAT_SLG, "SLG"},
        {-3, -2, -2, -1, TeamStrategyLearner::LINEUP_STRAT_WOBA, "WOBA"},
    };
    for (const Case& c : cases) {
        const TeamStrategyLearner learner = WithCounters(c.ops, c.obp, c.slg, c.woba);
        EXPECT_EQ(learner.getLineupSortStrategy(), c.strategy);
        EXPECT_EQ(learner.getLineupStrategyName(), c.name);
    }
}

TEST(TeamStrategyLearner, ALossHandsTheLeadToTheNextBestStrategy) {
    TeamStrategyLearner learner = WithCounters(2, 3, 3, 1);
    // OBP leads its tie with SLG, so it takes the loss and drops to 2. SLG, still at 3, leads next
    // and takes the win, which makes 4.
    learner.onGameEnd(false);
    EXPECT_EQ(learner.lineupObpEfficiency, 2);
    EXPECT_EQ(learner.getLineupSortStrategy(), TeamStrategyLearner::LINEUP_STRAT_SLG);
    learner.onGameEnd(true);
    EXPECT_EQ(learner.lineupSlgEfficiency, 4);
}

// Each loss puts the strategy in use at -1, behind those still at 0. After four games all stand at
// -1, and the tie goes back to OPS.
TEST(TeamStrategyLearner, ALosingTeamWalksThroughEveryStrategy) {
    TeamStrategyLearner learner = WithCounters(0, 0, 0, 0);
    std::vector<int> used;
    for (int game = 0; game < 4; ++game) {
        used.push_back(learner.getLineupSortStrategy());
        learner.onGameEnd(false);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(learner.getLineupSortStrategy(), TeamStrategyLearner::LINEUP_STRAT_OPS);
}

} // namespace
} // namespace xb

/*
 * Checks how a bullpen picks its next pitcher from a list whose order is the order of use. State
 * builds up in the manager across calls: who has come in, the runs and pitches charged to him, and
 * a pending call to the bullpen. The longest test therefore reads as one game, where each
 * expectation depends on the calls above it. The tests of the closer and of the finisher start
 * from an unused manager.
 */
#include "sports/baseball/BullpenManager.h"

#include "GameFixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace xb {
namespace {

// The list handed to the manager holds raw pointers, so staff must keep the pitchers alive for as
// long as relievers is used.
class BullpenManagerTest : public ::testing::Test {
protected:
    BullpenManagerTest() {
        for (const char* name : {"Ames", "Brook", "Cole", "Dunn"}) {
            staff.push_back(test::MakePitcher(name, {.isStarter = false}));
            // Id equals name, so the tests can look pitchers up, and read the used list, by plain
            // names.
            staff.back()->Id = name;
            relievers.push_back(staff.back().get());
        }
    }
    std::vector<std::shared_ptr<BaseballPitcher>> staff;
    std::vector<BaseballPitcher*> relievers;
    BullpenManager bullpen;
};

TEST_F(BullpenManagerTest, RelieversComeInOrderAndTheLastStays) {
    bullpen.AddPitchesToCount(90);
    // The count of 90 belongs to the man before him, so it drops to 0 when the first arm comes in.
    EXPECT_EQ(bullpen.GetNextReliever(relievers, 7, 1), relievers[0]);
    EXPECT_TRUE(bullpen.HasBullpenBeenCalled());
    EXPECT_EQ(bullpen.CurrentPitchesCount, 0);
    // No change is due: he stays, and his count goes on.
    bullpen.AddPitchesToCount(12);
    EXPECT_EQ(bullpen.GetNextReliever(relievers, 8, 1), relievers[0]);
    EXPECT_EQ(bullpen.CurrentPitchesCount, 12);

    // Three runs are enough for a change. The new arm starts at 0 while the bullpen's total stays
    // at 3.
    for (int i = 0; i < 3; ++i)
        bullpen.IncreaseAllowedRuns();
    EXPECT_TRUE(bullpen.ShouldChangeRelieverBecauseOfRunsOrEnergy(relievers));
    EXPECT_EQ(bullpen.GetNextReliever(relievers, 8, 1), relievers[1]);
    EXPECT_EQ(bullpen.currentRelieverAllowedRuns, 0);
    EXPECT_EQ(bullpen.bullpenAllowedRuns, 3);

    relievers[1]->changeEnergy(0);
    EXPECT_EQ(bullpen.GetNextReliever(relievers, 8, 1), relievers[2]);
    EXPECT_EQ(bullpen.GetNextReliever(relievers, 9, 5), relievers[2]);
    // The call is used up by the change it causes, so no request is pending afterwards.
    bullpen.CallToBullpen("Dunn");
    EXPECT_EQ(bullpen.GetNextReliever(relievers, 9, 5), relievers[3]);
    EXPECT_FALSE(bullpen.HasCalledForPitchingChange());
    // The last arm of the list is never changed for runs or energy.
    for (int i = 0; i < 5; ++i)
        bullpen.IncreaseAllowedRuns();
    relievers[3]->changeEnergy(0);
    EXPECT_FALSE(bullpen.ShouldChangeRelieverBecauseOfRunsOrEnergy(relievers));
    EXPECT_EQ(bullpen.GetNextReliever(relievers, 9, 5), relievers[3]);
    // Cole and Dunn were each returned twice but are listed once.
    EXPECT_EQ(bullpen.listUsedRelieversId, (std::vector<std::string>{"Ames", "Brook", "Cole", "Dunn"}));
}

TEST_F(BullpenManagerTest, RunsCountOnlyAgainstRelievers) {
    bullpen.IncreaseAllowedRuns();
    EXPECT_EQ(bullpen.bullpenAllowedRuns, 0);
    // An unknown id gives index 0, the same as the first reliever; only the pointer lookup tells
    // the two apart.
    EXPECT_EQ(bullpen.GetPitcherIndex(relievers, "nobody"), 0);
    EXPECT_EQ(bullpen.GetPitcherById(relievers, "nobody"), nullptr);
    EXPECT_EQ(bullpen.GetPitcherById(relievers, "Cole"), relievers[2]);
}

TEST_F(BullpenManagerTest, CloserInAClosingNinth) {
    relievers[2]->IsSetAsCloser = true;
    struct Case {
        int inning;
        int differential;
        int closerEnergy;
        bool closer;
    };
    // The rows sit on the limits: the ninth only, a differential of 0 and 2 but not 3, energy of
    // 50 but not 49.
    const Case cases[] = {{9, 2, 50, true},   {9, 0, 100, true},   {9, 3, 100, false},
                          {8, 1, 100, false}, {10, 1, 100, false}, {9, 1, 49, false}};
    for (const Case& c : cases) {
        BullpenManager fresh;
        relievers[2]->changeEnergy(c.closerEnergy);
        EXPECT_EQ(fresh.ShouldChangeForCloser(relievers, c.inning, c.differential), c.closer)
            << c.inning << " " << c.differential << " " << c.closerEnergy;
        EXPECT_EQ(fresh.GetNextReliever(relievers, c.inning, c.differential), relievers[c.closer ? 2 : 0]);
    }
    // Once he has pitched he is no closer to call again.
    BullpenManager used;
    // The last row left him at 49, which alone would rule him out, so full energy makes his
    // earlier use the reason for the null.
    relievers[2]->changeEnergy(100);
    used.GetNextReliever(relievers, 9, 1);
    EXPECT_EQ(used.GetCloser(relievers), nullptr);
}

TEST_F(BullpenManagerTest, OnlyTheLastRelieverFinishedTheGame) {
    const auto starter = test::MakePitcher("Starter", {});
    EXPECT_FALSE(bullpen.HasRelieverFinished(relievers, *starter));
    EXPECT_FALSE(bullpen.HasRelieverFinished(relievers, *relievers[0]));
    bullpen.GetNextReliever(relievers, 9, 1);
    // Neither a starter outside the bullpen nor an unused arm ends the game.
    EXPECT_TRUE(bullpen.HasRelieverFinished(relievers, *relievers[0]));
    EXPECT_FALSE(bullpen.HasRelieverFinished(relievers, *starter));
    EXPECT_FALSE(bullpen.HasRelieverFinished(relievers, *relievers[1]));
    EXPECT_TRUE(bullpen.HasRelieverPlayed(*relievers[0]));
    EXPECT_FALSE(bullpen.HasRelieverPlayed(*relievers[1]));
}

} // namespace
} // namespace xb

/*
 * Checks the engine that keeps a save slot's list of events, from adding and drawing them to
 * clearing them and changing slot. The engine is a single shared object and reaches the store
 * through the saver held by DataContainer, so the fixture has to set both up before a test and
 * release them after it. RestartGame makes the engine forget its list, and the next read loads it
 * again from the current slot. Many tests therefore restart before they look, which proves that an
 * event was stored and not merely remembered.
 */
#include "text/ChroniclerEngine.h"

#include "model/RandomExtension.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

const std::string SLOT_A = "6a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
const std::string SLOT_B = "7b2c3d4e-5f60-4b7c-9d8e-0f1a2b3c4d5e";

using ChronicleKind = Chronicle::ChronicleType;

class ChroniclerEngineTest : public ::testing::Test {
protected:
    // The slot is chosen and the saver placed in the hub before the restart, so that the engine's
    // next read finds this test's store.
    ChroniclerEngineTest()
        : saver(std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1))),
          engine(ChroniclerEngine::GetInstance()) {
        saver->Init();
        saver->SetCurrentGameId(SLOT_A);
        DataContainer::Instance().DataSaver = saver;
        engine.RestartGame();
    }
    // The engine and the hub outlive the test. Without this, the next one could meet this list or
    // a saver whose folder has been removed.
    ~ChroniclerEngineTest() override {
        engine.RestartGame();
        DataContainer::Instance().DataSaver.reset();
    }

    bool IsStored(const std::string& slot) const {
        return std::filesystem::exists(temp.Path() / "XB21" / ("Save_" + slot) / "PREFS_CHRONICLES.binary");
    }

    // Must stay the first member: the saver is built from its path and is destroyed before the
    // folder goes.
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver;
    ChroniclerEngine& engine;
};

TEST_F(ChroniclerEngineTest, FirstEventOfASlotCreatesAndStoresTheList) {
    engine.AddChronicle(ChronicleKind::Training, "player-1", "team-1");
    engine.RestartGame();

    const auto& list = engine.GetChronicles();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Type, ChronicleKind::Training);
    EXPECT_EQ(list[0].PlayerId, "player-1");
    EXPECT_EQ(list[0].TeamId, "team-1");
    EXPECT_TRUE(list[0].Team2Id.empty());
}

TEST_F(ChroniclerEngineTest, EachKindFillsItsOwnFields) {
    // The overload with two numbers takes two teams and joins the scores as text, so 12 and 0 give
    // "12-0"; the zero is written out.
    engine.AddChronicle(ChronicleKind::BigWin, "winner", "loser", 12, 0);
    engine.AddChronicle(ChronicleKind::RecentPitcherGameScore, "ace", "home", "away");
    engine.AddChronicleForTeams(ChronicleKind::Trade, "mine", "theirs");
    // This form fills in the player alone and leaves the team empty.
    engine.AddChronicleForMirel(ChronicleKind::MirelWedding, "groom");

    const auto& list = engine.GetChronicles();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].BigWinScore, "12-0");
    EXPECT_EQ(list[0].TeamId, "winner");
    EXPECT_EQ(list[0].Team2Id, "loser");
    EXPECT_EQ(list[1].PlayerId, "ace");
    EXPECT_EQ(list[1].Team2Id, "away");
    EXPECT_EQ(list[2].TeamId, "mine");
    EXPECT_EQ(list[2].Team2Id, "theirs");
    EXPECT_EQ(list[3].PlayerId, "groom");
    EXPECT_TRUE(list[3].TeamId.empty());
}

TEST_F(ChroniclerEngineTest, AFinishedGameRecordsThroughTheRecorderInterface) {
    // A caller that knows just the interface must reach the same list, with the same kinds and the
    // same score text as a direct call.
    IChronicleRecorder& recorder = engine;
    recorder.AddChronicle(ChronicleType::RecentPitcherGameScore, "ace", "home", "away");
    recorder.AddChronicle(ChronicleType::BigWin, "home", "away", 14, 2);
    const auto& list = engine.GetChronicles();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Type, ChronicleKind::RecentPitcherGameScore);
    EXPECT_EQ(list[0].Team2Id, "away");
    EXPECT_EQ(list[1].Type, ChronicleKind::BigWin);
    EXPECT_EQ(list[1].BigWinScore, "14-2");
}

TEST_F(ChroniclerEngineTest, RandomEventIsDrawnAmongItsKindOnly) {
    RandomExtension::Seed(7);
    // With no event of that kind the answer is empty rather than a default event.
    EXPECT_FALSE(engine.GetRandomChronicleByType(ChronicleKind::AllStar));

    engine.AddChronicle(ChronicleKind::AllStar, "first", "team");
    engine.AddChronicle(ChronicleKind::Training, "trained", "team");
    engine.AddChronicle(ChronicleKind::AllStar, "second", "team");
    int first = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const auto drawn = engine.GetRandomChronicleByType(ChronicleKind::AllStar);
        ASSERT_TRUE(drawn);
        // The list also holds a Training event, so a draw that ignored the kind would soon fail
        // here.
        ASSERT_EQ(drawn->Type, ChronicleKind::AllStar);
        if (drawn->PlayerId == "first") ++first;
    }
    // An even draw between two events gives 200 of 400 on average, with a standard deviation of
    // 10. The bounds lie six deviations away on either side.
    EXPECT_GT(first, 140);
    EXPECT_LT(first, 260);
    // Drawing takes nothing out of the list.
    EXPECT_EQ(engine.GetChronicles().size(), 3u);
}

TEST_F(ChroniclerEngineTest, ClearingBeforeAnyReadStoresNothing) {
    // Clearing a list that was not yet read must not create a file for the slot.
    engine.ClearChronicles();
    EXPECT_FALSE(IsStored(SLOT_A));
    EXPECT_TRUE(engine.GetChronicles().empty());

    engine.AddChronicle(ChronicleKind::Trade);
    engine.ClearChronicles();
    // The restart forces a fresh read, so the event would come back if the clearing had not
    // reached the store.
    engine.RestartGame();
    EXPECT_TRUE(engine.GetChronicles().empty());
}

TEST_F(ChroniclerEngineTest, RestartReadsTheNewSlotsList) {
    engine.AddChronicle(ChronicleKind::Training, "in-slot-a", "team");
    saver->SetCurrentGameId(SLOT_B);
    // Changing the slot is not enough by itself; the restart is what drops the list of the slot
    // before.
    engine.RestartGame();
    EXPECT_TRUE(engine.GetChronicles().empty());
    engine.AddChronicle(ChronicleKind::Training, "in-slot-b", "team");

    saver->SetCurrentGameId(SLOT_A);
    engine.RestartGame();
    // A size of one shows that the event added in the second slot did not leak into the first.
    ASSERT_EQ(engine.GetChronicles().size(), 1u);
    EXPECT_EQ(engine.GetChronicles()[0].PlayerId, "in-slot-a");
}

// Creating and destroying a second DataContainer must not take the saver away from the shared one,
// or the event added afterwards would not survive the restart.
TEST_F(ChroniclerEngineTest, AHubMadeAsideLeavesTheChronicleWithTheGamesSaver) {
    { const DataContainer aside; }
    engine.AddChronicle(ChronicleKind::Training, "player-1", "team-1");
    engine.RestartGame();
    ASSERT_EQ(engine.GetChronicles().size(), 1u);
    EXPECT_EQ(engine.GetChronicles()[0].PlayerId, "player-1");
}

} // namespace
} // namespace xb

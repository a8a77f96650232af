#include "stadium/ExpeditionFixture.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumDayEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// The stadium engine reaches the expedition engine once start-up hands the
// catalogue over: the museum weighs in the user's award and a slot change
// drops the cached crew.
class ExpeditionHooksTest : public test::ExpeditionSlotTest {
protected:
    ExpeditionHooksTest()
        : stadiums(StadiumEngine::GetInstance()), museum(stadiums.Museum), expeditions(stadiums.Expedition) {}
    ~ExpeditionHooksTest() override {
        stadiums.Museum = museum;
        stadiums.Expedition = expeditions;
    }
    StadiumEngine& stadiums;
    std::shared_ptr<IMuseum> museum;
    std::shared_ptr<IExpeditionProgress> expeditions;
};

TEST_F(ExpeditionHooksTest, StartUpAttachesTheMuseumAndTheHomeGames) {
    StadiumDayEngine day;
    day.InitExpeditionsData(catalogue);
    ASSERT_TRUE(stadiums.Museum);
    ASSERT_TRUE(stadiums.Expedition);
    engine.GetExpeditionCrew().ListExposedArtefactIds = {"B1", "R1"};
    EXPECT_EQ(Stadium("team", "Park").GetMuseumValue(true), 8);

    auto expedition = StartPending();
    expedition->DaysUntilNextStep = 3;
    stadiums.Expedition->OnGameEnd();
    EXPECT_EQ(engine.GetCurrentExpedition()->DaysUntilNextStep, 2);

    day.RestartGame();
    EXPECT_EQ(engine.GetCurrentExpedition()->DaysUntilNextStep, 2) << "the slot kept the countdown";
    EXPECT_TRUE(engine.GetExpeditionCrew().ListExposedArtefactIds.empty()) << "the display was never saved";
}

} // namespace
} // namespace xb

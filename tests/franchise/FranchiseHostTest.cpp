// An engine made aside keeps its records where the host it is handed says,
// never in the game's own slot: a second career's slot in the same store.

#include "franchise/AchievementsEngine.h"
#include "franchise/EpicEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/SlotFixture.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"

#include <functional>
#include <string>
#include <vector>

namespace xb {
namespace {

class FranchiseHostTest : public test::SlotTest {
protected:
    // The store is one per process, so the second career is another slot of the same folder.
    FranchiseHostTest() : asideSaver(std::make_shared<DataSaver>(temp.Path(), pool)) {
        asideSaver->SetCurrentGameId("9a0b1c2d-3e4f-4a5b-8c6d-7e8f9a0b1c2d");
        aside.DataSaver = asideSaver;
    }
    ~FranchiseHostTest() override { asideSaver->WaitForPendingSaves(); }

    std::shared_ptr<DataSaver> asideSaver;
    DataContainer aside;
};

struct StoreCase {
    std::string name;
    std::function<void(IFranchiseHost&)> store;
    std::function<bool(IDataSaver&)> isStored;
};

TEST_F(FranchiseHostTest, AnEngineMadeAsideStoresThroughItsOwnHost) {
    const std::vector<StoreCase> cases{
        {"experience", [](IFranchiseHost& host) { AchievementsEngine(host).AddPlayerXp(3); },
         [](IDataSaver& saver) { return saver.Load<int>(AchievementsEngine::PREFS_XP) != nullptr; }},
        {"epic tiers", [](IFranchiseHost& host) { EpicEngine(host).SaveProgression(); },
         [](IDataSaver& saver) {
             return saver.Load<EpicTiersProgression>(EpicTiersProgression::PREFS_EPIC_TIERS) != nullptr;
         }},
        {"favourite player",
         [](IFranchiseHost& host) {
             PlayerGoalData data;
             data.FavoritePlayerId = "P7";
             PlayerGoalsEngine(host).ImportGameSave(data);
         },
         [](IDataSaver& saver) {
             return saver.Load<PlayerGoalData>(PlayerGoalsEngine::PREFS_PLAYER_GOALS) != nullptr;
         }},
        {"draft scouts",
         [](IFranchiseHost& host) {
             ScoutingEngine scouting(host);
             scouting.GetDraftScouts();
             scouting.SaveDraftScouts();
         },
         [](IDataSaver& saver) {
             return saver.Load<DraftScouts>(ScoutingEngine::PREFS_SCOUTING_DRAFT) != nullptr;
         }},
    };
    for (const auto& c : cases) {
        c.store(aside.FranchiseHost());
        asideSaver->WaitForPendingSaves();
        saver->WaitForPendingSaves();
        EXPECT_TRUE(c.isStored(*asideSaver)) << c.name;
        EXPECT_FALSE(c.isStored(*saver)) << c.name << " reached the game's slot";
    }
}

} // namespace
} // namespace xb

/*
 * Moves high-school leavers into a baseball draft class and checks that none is lost or held in
 * two places. The test stages a year's graduates by hand, saves the school and lets the live draft
 * fill its class from the league. It then drops the school engine's state and compares the stored
 * class with the graduates still waiting. The engine and the data container are singletons, so the
 * test hooks its own saver and tuning into them and unhooks both at the end.
 */
#include "careers/CareerEngines.h"
#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballLiveDraft.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/HubEngineWiring.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(HighSchoolDraftTest, GraduatesReachOneDraftClassAndLeaveTheSchoolInTheSameSave) {
    Resources::SetRoot(test::AssetsDir());
    RandomExtension::Seed(5);
    test::TempDir temp;
    const auto saver = std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
    saver->Init();
    saver->SetCurrentGameId(RandomExtension::GenerateId());
    auto& hub = DataContainer::Instance();
    hub.DataSaver = saver;
    ControllerEngines::Attach({.careers = std::make_shared<CareerEngines>(GameCareerHost())});
    auto& engine = HighSchoolEngine::GetInstance();
    engine.RestartGame();
    engine.InitMetadatas(std::make_shared<const HighSchoolMetadatas>(
        JsonConverter::FromResFile<HighSchoolMetadatas>(HighSchoolMetadatas::RESOURCE_PATH)));

    BaseballSeason league;
    league.ListTeams.push_back(std::make_shared<BaseballTeam>("Home", "Club", "#123456"));
    const auto school = engine.CreateSeason(league);
    for (const auto& batter : school->ListTeams.back()->listBatters)
        school->ListPlayersGoingToUniversity.push_back(batter);
    engine.SaveSeason();
    // The ids are noted before the draft runs, because the comparison needs the full list from
    // before any graduate left the school.
    std::vector<std::string> graduateIds;
    for (const auto& graduate : school->ListPlayersGoingToUniversity)
        graduateIds.push_back(graduate->Id);

    BaseballLiveDraft::LoadOrMakeDraftClass(league, {});
    // Pending writes must land before the restart, as the checks below read what the slot holds.
    saver->WaitForPendingSaves();
    engine.RestartGame();

    const auto stored = hub.GetDraftClass<BaseballDraftClass>();
    ASSERT_TRUE(stored);
    std::vector<std::string> drafted;
    for (const auto& id : stored->listRankedPlayers)
        if (Holds(graduateIds, id)) drafted.push_back(id);
    EXPECT_FALSE(drafted.empty());
    const auto waiting = engine.GetGraduates();
    // Of 12 graduates with 5 drafted, 7 must still wait. One lost and one duplicated would balance
    // this sum, so the loop below also checks that the two groups do not overlap.
    EXPECT_EQ(waiting.size() + drafted.size(), graduateIds.size());
    for (const auto& graduate : waiting)
        EXPECT_FALSE(Holds(drafted, graduate->Id)) << graduate->Name << " is both drafted and waiting";

    engine.RestartGame();
    engine.InitMetadatas(nullptr);
    ControllerEngines::Attach({});
    hub.DataSaver.reset();
}

} // namespace
} // namespace xb

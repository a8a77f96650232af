/*
 * Creates two careers in separate save slots and checks that each slot reads back its own league's
 * stadiums. The fixture connects a real DataSaver on a temporary directory to the two singleton
 * containers, so the data takes the path through storage. A test creates careers first, then opens
 * a slot, which resets the containers before anything is read.
 */
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGenerator.h"
#include "model/PlayerProfile.h"
#include "model/Resources.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "state/NewCareer.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"
#include "support/ListedSave.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

class NewLeagueStadiums : public ::testing::Test {
protected:
    // Both containers must share one initialised saver, since the season and the stadiums of a
    // career are read through different containers.
    NewLeagueStadiums() : saver(std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(2))) {
        saver->Init();
        hub.DataSaver = saver;
        BaseballDataContainer::Instance()->DataSaver = saver;
        Resources::SetRoot(test::AssetsDir());
    }
    // Pending saves have to finish while the temporary directory still exists. The containers are
    // singletons that outlive the fixture, so they are reset and let go of the saver here.
    ~NewLeagueStadiums() override {
        saver->WaitForPendingSaves();
        hub.RestartGame();
        hub.DataSaver.reset();
        BaseballDataContainer::Instance()->DataSaver.reset();
    }

    // The cast yields null if the created season is not a baseball one.
    std::shared_ptr<BaseballSeason> CreateCareer(const std::string& teamName) {
        NewCareer::Choices choices;
        choices.city = City("Portland", "logo_lamplighters", "#2F6B3A", 0);
        choices.teamName = teamName;
        choices.coachName = "Ada Marsh";
        return std::dynamic_pointer_cast<BaseballSeason>(NewCareer::Create(choices, nullptr));
    }

    // The slot id is set before the restarts, so that whatever the containers load next comes from
    // the newly chosen slot.
    void Open(const std::string& slot) {
        hub.SetGameSaveId(slot);
        hub.RestartGame();
        BaseballDataContainer::Instance()->RestartGame();
    }

    // Declared before the saver and therefore destroyed after it, so the directory outlasts the
    // fixture's own hold on the saver.
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver;
    DataContainer& hub = DataContainer::Instance();
    IStadiumContainer& store = *StadiumEngine::GetInstance().StadiumContainer;
};

// Both careers exist before either is opened, so a second career that overwrote the first one's
// stadiums would be caught.
TEST_F(NewLeagueStadiums, EveryTeamOfANewLeagueHasItsStadiumInItsOwnSlot) {
    const std::string first = test::AddListedSave(hub);
    CreateCareer("Comets");
    const std::string second = test::AddListedSave(hub);
    hub.RestartGame();
    CreateCareer("Lanterns");

    for (const auto& [slot, teamName] : {std::pair{first, "Comets"}, std::pair{second, "Lanterns"}}) {
        Open(slot);
        const auto season = BaseballDataContainer::Instance()->GetSeason();
        ASSERT_TRUE(season);
        const auto stadiums = store.GetListStadiums();
        ASSERT_TRUE(stadiums);
        ASSERT_EQ(stadiums->size(), season->ListTeams.size());
        std::set<std::string> teamIds;
        // Stadiums are stored in the order of the season's teams, so the two lists are compared
        // index by index.
        for (std::size_t index = 0; index < stadiums->size(); ++index) {
            const Stadium& stadium = *(*stadiums)[index];
            const auto& team = season->ListTeams[index];
            EXPECT_EQ(stadium.TeamId, team->Id);
            const bool isNamedAfterTeam = stadium.Name == team->Name + " Park" ||
                                          stadium.Name == team->Name + " Stadium" ||
                                          stadium.Name == team->Name + " Field";
            EXPECT_TRUE(isNamedAfterTeam) << stadium.Name;
            EXPECT_FALSE(stadium.DirectorName.empty());
            EXPECT_DOUBLE_EQ(stadium.Money, Stadium::INITIAL_MONEY);
            teamIds.insert(stadium.TeamId);
        }
        // Equal sizes mean no two stadiums share a team.
        EXPECT_EQ(teamIds.size(), stadiums->size());
        // Reaches the user's stadium through the profile's team id, tying profile, team and
        // stadium of the slot together; the name prefix tells the two careers apart.
        const auto userStadium = store.GetNullableStadiumByTeamId(hub.GetPlayer()->TeamId);
        ASSERT_TRUE(userStadium);
        EXPECT_TRUE(userStadium->Name.starts_with(teamName)) << userStadium->Name;
    }
}

} // namespace
} // namespace xb

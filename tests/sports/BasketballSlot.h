#pragma once
// A fresh save slot in a temporary folder for the basketball tests, with a
// small league of teams the test names: the state hub writes through the
// slot, reads the packaged assets and is put back after.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/basketball/BasketballSeason.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

namespace xb::test {

class BasketballSlot : public ::testing::Test {
protected:
    explicit BasketballSlot(std::uint64_t seed)
        : saver(std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(2))), previous(hub.DataSaver) {
        saver->Init();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        hub.DataSaver = saver;
        Resources::SetRoot(AssetsDir());
        RandomExtension::Seed(seed);
        season.freeAgentsTeam = std::make_shared<BasketballTeam>(SportsTeam::FREE_AGENTS_NAME,
                                                                 SportsTeam::FREE_AGENTS_NAME, "#b0120a");
    }
    ~BasketballSlot() override {
        saver->WaitForPendingSaves();
        hub.Type = GameType::Baseball;
        hub.RestartGame();
        hub.DataSaver = previous;
    }

    // Teams whose id is their city and name, in the given conference.
    void AddTeams(std::initializer_list<const char*> ids, int conference = SportsTeam::CONFERENCE_WEST) {
        for (const char* id : ids) {
            auto team = std::make_shared<BasketballTeam>(id, id, "#202020");
            team->Id = id;
            team->Conference = conference;
            team->CoachName = std::string("Coach ") + id;
            season.AddNewTeam(team);
        }
    }
    BasketballTeam& Team(const std::string& id) { return *season.getTeamById(id); }
    SportsTeamStats& Record(const std::string& id) { return *season.GetTeamStatsById(id); }

    DataContainer& hub = DataContainer::Instance();
    TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<IDataSaver> previous;
    BasketballSeason season;
};

} // namespace xb::test

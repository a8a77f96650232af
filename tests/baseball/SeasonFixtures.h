/*
 * Builds leagues for tests and gives the shared singletons a place to save. A test class derives
 * from SeasonStoreTest, whose constructor seeds the random generator and hooks the hub and the
 * store to one saver, and then calls MakeLeague for its season. The destructor undoes the hooks,
 * because the singletons outlive the test and would carry its state into the next one.
 */
#pragma once
// A small baseball league over a temporary data folder: the state hub and the
// season store share one save adapter with a save slot current, and each team
// has a handful of batters and pitchers.

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"
#include "text/ChroniclerEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb::test {

inline const std::string SEASON_SLOT = "3c9d1e2f-4a5b-4c6d-8e7f-9a0b1c2d3e4f";
inline const std::string OTHER_SLOT = "4d0e2f3a-5b6c-4d7e-9f80-a1b2c3d4e5f6";

inline std::shared_ptr<BaseballTeam> MakeLeagueTeam(const std::string& city, int batters = 3,
                                                    int pitchers = 2) {
    auto team = std::make_shared<BaseballTeam>(city, city + " Herons", "#224466");
    for (int i = 0; i < batters; ++i) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Name = city + " batter " + std::to_string(i);
        batter->preferedPosition = "1B";
        team->listBatters.push_back(batter);
    }
    for (int i = 0; i < pitchers; ++i) {
        auto pitcher = std::make_shared<BaseballPitcher>();
        pitcher->Name = city + " pitcher " + std::to_string(i);
        // Only the first pitcher is a starter, so a team made with no pitchers has none.
        pitcher->IsStarter = i == 0;
        team->listPitchers.push_back(pitcher);
    }
    return team;
}

// `teams` teams named after cities, and an empty free-agent pool.
inline std::shared_ptr<BaseballSeason> MakeLeague(int teams, int batters = 3, int pitchers = 2) {
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    season->StartSeason();
    for (int i = 0; i < teams; ++i)
        season->AddNewTeam(MakeLeagueTeam("City" + std::to_string(i), batters, pitchers));
    // The pool is set on the season directly and not through AddNewTeam, so it is not counted
    // among the `teams` asked for.
    season->freeAgentsTeam =
        std::make_shared<BaseballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, "#b0120a");
    return season;
}

class SeasonStoreTest : public ::testing::Test {
protected:
    SeasonStoreTest()
        : pool(std::make_shared<WorkerPool>(2)), saver(std::make_shared<DataSaver>(temp.Path(), pool)) {
        RandomExtension::Seed(2024);
        saver->Init();
        saver->SetCurrentGameId(SEASON_SLOT);
        DataContainer::Instance().DataSaver = saver;
        store->DataSaver = saver;
        store->RestartGame();
        ChroniclerEngine::GetInstance().RestartGame();
    }
    ~SeasonStoreTest() override {
        // Saves still pending must finish while the saver is hooked up and the temporary folder
        // exists.
        saver->WaitForPendingSaves();
        store->RestartGame();
        store->DataSaver.reset();
        ChroniclerEngine::GetInstance().RestartGame();
        DataContainer::Instance().DataSaver.reset();
    }

    // The order of these members matters: the saver is built from the folder's path and the pool,
    // so both must come first, and they are destroyed after it.
    TempDir temp;
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<DataSaver> saver;
    const std::shared_ptr<BaseballDataContainer>& store = BaseballDataContainer::Instance();
};

} // namespace xb::test

#pragma once
// What the league benchmarks share: a save folder of their own under the
// temporary directory, removed at the end, the packaged data with a fixed seed,
// and a new 30-team league around the user's team.

#include "baseball/BaseballGenerator.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "state/DataSaver.h"
#include "state/WorkerPool.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace xb::bench {

class BenchLeagueFixture {
public:
    std::shared_ptr<BaseballSeason> season;

protected:
    // `folderName` keeps the benchmarks' save folders apart; the process id
    // keeps runs apart.
    explicit BenchLeagueFixture(const std::string& folderName)
        : path_(std::filesystem::temp_directory_path() / (folderName + "-" + std::to_string(::getpid()))),
          saver_(std::make_shared<DataSaver>(path_, std::make_shared<WorkerPool>(2))) {
        Resources::SetRoot(XB_BENCH_ASSETS_DIR);
        RandomExtension::Seed(2024);
        saver_->Init();
    }
    ~BenchLeagueFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // Replaces the season with a new league with injuries on; returns the
    // user's team, the Comets of the first packaged city.
    std::shared_ptr<BaseballTeam> CreateLeague() {
        if (season) season->DeleteAllGameDays();
        const City& city = sources_.teamData->listCities.front();
        auto team = std::make_shared<BaseballTeam>(city.name, "Comets", city.color);
        team->Conference = city.conference;
        season = BaseballGenerator::CreateNewSeason(team, {}, std::make_shared<BaseballSeasonConfig>(), nullptr,
                                                    sources_);
        season->AreInjuriesEnabled = true;
        return team;
    }

private:
    std::filesystem::path path_;

protected:
    std::shared_ptr<DataSaver> saver_;
    BaseballGenerator::LeagueSources sources_;
};

} // namespace xb::bench

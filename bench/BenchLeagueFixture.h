#pragma once
// What the league benchmarks share: a save store, the packaged data with a
// fixed seed, and a new 30-team league around the user's team. The store is the
// real one over a save folder of their own under the temporary directory,
// removed at the end, for a benchmark that times saves; the others play on a
// store in memory, so that nothing they do waits for the disk.

#include "MemoryDataSaver.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballGenerator.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace xb::bench {

class BenchLeagueFixture {
public:
    enum class Store { InMemory, Durable };

    std::shared_ptr<BaseballSeason> season;

protected:
    // `folderName` keeps the benchmarks' save folders apart; the process id
    // keeps runs apart.
    BenchLeagueFixture(const std::string& folderName, Store store)
        : path_(std::filesystem::temp_directory_path() / (folderName + "-" + std::to_string(::getpid()))) {
        Resources::SetRoot(XB_BENCH_ASSETS_DIR);
        RandomExtension::Seed(2024);
        if (store == Store::Durable) {
            disk_ = std::make_shared<DataSaver>(path_, std::make_shared<WorkerPool>(2));
            saver_ = disk_;
        } else {
            saver_ = std::make_shared<MemoryDataSaver>();
        }
        saver_->Init();
    }
    ~BenchLeagueFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // Returns once every save asked for so far has been written.
    void WaitForPendingSaves() {
        if (disk_) disk_->WaitForPendingSaves();
    }
    // Returns once every save asked for so far has reached the journal; the
    // records are not yet put in place.
    void WaitForWrites() {
        if (disk_) disk_->WaitForWrites();
    }

    // Replaces the season with a new league with injuries on; returns the
    // user's team, the Comets of the first packaged city.
    std::shared_ptr<BaseballTeam> CreateLeague() {
        if (season) season->DeleteAllGameDays();
        const City& city = sources_.teamData->listCities.front();
        auto team = std::make_shared<BaseballTeam>(city.name, "Comets", city.color);
        team->Conference = city.conference;
        season = BaseballGenerator::CreateNewSeason(team, {}, std::make_shared<BaseballSeasonConfig>(),
                                                    nullptr, sources_);
        season->AreInjuriesEnabled = true;
        return team;
    }

private:
    std::filesystem::path path_;
    std::shared_ptr<DataSaver> disk_;

protected:
    std::shared_ptr<IDataSaver> saver_;
    BaseballGenerator::LeagueSources sources_;
};

} // namespace xb::bench

// Saving and loading a record of a season's size (about a megabyte of payload):
// encoding alone, a durable save of a changed record, a checked load, and a
// start of the store with its first load after a clean exit and after a kill.

#include "store/DataSaver.h"
#include "store/RecordCodec.h"
#include "store/WorkerPool.h"

#include <benchmark/benchmark.h>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct BenchPlayer {
    std::string name;
    int level = 0;
    float morale = 0;
    std::vector<int> seasonStats;

    template <class Archive> void serialize(Archive& archive) { archive(name, level, morale, seasonStats); }
};

struct BenchLeague {
    std::vector<std::shared_ptr<BenchPlayer>> players;
    std::vector<std::shared_ptr<BenchPlayer>> freeAgents;

    template <class Archive> void serialize(Archive& archive) { archive(players, freeAgents); }
};

// 30 teams of 40 players with 200 statistics each, and free agents who are also
// listed with their last team, as the season keeps them.
std::shared_ptr<BenchLeague> MakeLeague() {
    auto league = std::make_shared<BenchLeague>();
    for (int i = 0; i < 1200; ++i) {
        auto player = std::make_shared<BenchPlayer>();
        player->name = "Player number " + std::to_string(i);
        player->level = i % 4;
        player->morale = static_cast<float>(i % 100);
        for (int s = 0; s < 200; ++s)
            player->seasonStats.push_back((i * 31 + s * 7) % 500);
        league->players.push_back(player);
        if (i % 10 == 0) league->freeAgents.push_back(player);
    }
    return league;
}

class BenchFolder {
public:
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() / ("xb21-bench-" + std::to_string(::getpid()))),
          saver_(path_, std::make_shared<xb::WorkerPool>(1)) {
        saver_.Init();
        saver_.SetCurrentGameId("5b6c7d8e-9f00-4112-8334-455667788990");
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    xb::DataSaver& Saver() { return saver_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    xb::DataSaver saver_;
};

void BM_EncodeSeasonRecord(benchmark::State& state) {
    const auto league = MakeLeague();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string file = xb::RecordCodec::Encode(league);
        size = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeSeasonRecord)->Unit(benchmark::kMillisecond);

void BM_SaveSeasonRecord(benchmark::State& state) {
    BenchFolder folder;
    const auto league = MakeLeague();
    for (auto _ : state) {
        // A record saved again unchanged is not written again: each save is of a changed one.
        ++league->players.front()->level;
        folder.Saver().Save("PREFS_SEASON", league);
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * xb::RecordCodec::Encode(league).size()));
}
BENCHMARK(BM_SaveSeasonRecord)->Unit(benchmark::kMillisecond);

void BM_LoadSeasonRecord(benchmark::State& state) {
    BenchFolder folder;
    const auto league = MakeLeague();
    folder.Saver().Save("PREFS_SEASON", league);
    for (auto _ : state) {
        auto loaded = folder.Saver().Load<BenchLeague>("PREFS_SEASON");
        if (!loaded) state.SkipWithError("the record did not load");
        benchmark::DoNotOptimize(loaded.get());
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * xb::RecordCodec::Encode(league).size()));
}
BENCHMARK(BM_LoadSeasonRecord)->Unit(benchmark::kMillisecond);

// What a start costs before the career's season is on screen: the store's
// start and the season's first load. After a clean exit the journal is
// settled and there is nothing to read but the record; after a kill the whole
// journal, grown near the size at which it is rewritten, is read first.
void StartAndLoadTheSeason(benchmark::State& state, bool settled) {
    BenchFolder folder;
    const auto league = MakeLeague();
    const std::string dayKey = "PREFS_GAMEDAY5b6c7d8e-9f00-4112-8334-4556677889";
    for (int day = 0; day < 22; ++day) {
        ++league->players.front()->level;
        folder.Saver().Save("PREFS_SEASON", league);
        folder.Saver().Save(dayKey + std::to_string(10 + day), league->freeAgents.front());
    }
    folder.Saver().WaitForWrites();
    if (settled) folder.Saver().WaitForPendingSaves();
    std::error_code none;
    const auto journalBytes = std::filesystem::file_size(
        folder.Path() / "XB21" / "Save_5b6c7d8e-9f00-4112-8334-455667788990.journal", none);
    state.counters["journal_bytes"] = none ? 0.0 : static_cast<double>(journalBytes);
    // Every start finds the folder as the exit left it, whatever the last start did to it.
    const auto saves = folder.Path() / "XB21";
    const auto asLeft = folder.Path() / "XB21-as-left";
    std::filesystem::copy(saves, asLeft, std::filesystem::copy_options::recursive);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(saves);
        std::filesystem::copy(asLeft, saves, std::filesystem::copy_options::recursive);
        state.ResumeTiming();
        xb::DataSaver start(folder.Path(), std::make_shared<xb::WorkerPool>(1));
        start.Init();
        start.SetCurrentGameId("5b6c7d8e-9f00-4112-8334-455667788990");
        auto loaded = start.Load<BenchLeague>("PREFS_SEASON");
        if (!loaded || loaded->players.front()->level != league->players.front()->level)
            state.SkipWithError("the last season did not load");
        benchmark::DoNotOptimize(loaded.get());
    }
}

void BM_StartAfterCleanExit(benchmark::State& state) {
    StartAndLoadTheSeason(state, true);
}
BENCHMARK(BM_StartAfterCleanExit)->Unit(benchmark::kMillisecond);

void BM_StartAfterKillWithFullJournal(benchmark::State& state) {
    StartAndLoadTheSeason(state, false);
}
BENCHMARK(BM_StartAfterKillWithFullJournal)->Unit(benchmark::kMillisecond);

} // namespace

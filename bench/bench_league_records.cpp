// The league records and the trophy room of a long career: a hundred to four
// hundred finished seasons as the slot stores them, each with its thirty-team
// standings and record entries. The records screen decodes the stored list
// and folds it on the worker pool; target in a release build: four hundred
// seasons in under 50 ms, so a long career never waits on its records.

#include "sports/baseball/BaseballSeasonHistory.h"
#include "sports/baseball/LeagueRecordsBook.h"
#include "sports/baseball/TeamAwards.h"
#include "store/RecordCodec.h"
#include "store/RecordFile.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using xb::BaseballSeasonHistory;
using Seasons = std::vector<std::shared_ptr<BaseballSeasonHistory>>;
using Type = xb::SportsSeasonHistory::HistoryType;

constexpr int TEAMS = 30;

Seasons MakeCareer(int count) {
    Seasons seasons;
    for (int year = 1; year <= count; ++year) {
        auto season = std::make_shared<BaseballSeasonHistory>(year, "team-" + std::to_string(year % TEAMS),
                                                              true, "team-0", 80 + year % 20, 82 - year % 20);
        for (int team = 0; team < TEAMS; ++team) {
            auto stats = std::make_shared<xb::SportsTeamStats>("team-" + std::to_string(team));
            stats->Wins = 60 + (team * 7 + year) % 45;
            stats->Loses = 162 - stats->Wins;
            season->ListTeamStats.push_back(stats);
        }
        const std::string leader = "player-" + std::to_string(year % 97);
        season->AvgChampionAndTeamId = {leader, "team-3"};
        season->AvgChampionName = "Leader " + std::to_string(year);
        season->BestAvg = 0.3 + (year % 13) / 1000.0;
        season->EraChampionAndTeamId = {leader, "team-4"};
        season->EraChampionName = season->AvgChampionName;
        season->BestEra = 2.0 + (year % 17) / 10.0;
        for (int type = 0; type <= static_cast<int>(Type::CareerSaves); ++type) {
            xb::HistoryRecord record;
            record.PlayerId = leader;
            record.PlayerName = season->AvgChampionName;
            record.TeamId = "team-5";
            record.RecordValue = 10.0 + (year * 31 + type) % 500;
            record.Type = static_cast<Type>(type);
            season->ListHistoryRecords.push_back(record);
        }
        seasons.push_back(season);
    }
    return seasons;
}

void BM_RecordsFromTheStoredSeasons(benchmark::State& state) {
    const auto stored =
        xb::RecordCodec::Encode(std::make_shared<Seasons>(MakeCareer(static_cast<int>(state.range(0)))));
    const std::string_view payload = std::string_view(stored).substr(xb::RecordFile::HEADER_SIZE);
    for (auto _ : state) {
        const auto loaded = xb::RecordCodec::Decode<Seasons>(payload);
        if (!loaded.record) state.SkipWithError("the stored seasons do not decode");
        const auto book = xb::LeagueRecordsBook::Of(*loaded.record);
        benchmark::DoNotOptimize(book.Batters());
        benchmark::DoNotOptimize(xb::TeamBestSeasons::Of(*loaded.record, "team-0"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecordsFromTheStoredSeasons)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

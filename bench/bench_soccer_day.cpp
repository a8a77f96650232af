// Times a soccer season's days as the controller runs them, without the
// saves: a generated league's preseason and its 40 league days with every
// day's league work (the games, the clubs after each game, the computer
// clubs' training, the contracts, the mid-season rebuilding, the calendar's
// phase changes) and every side step of the calendar (the transfers inside
// the windows, the injuries, the award votes), on a store in memory with a
// fixed seed, each season from an empty slot. It prints the league days'
// averages per team-game once, as the match benchmark does, so that a change
// made for speed can be checked not to change the results.

#include "FirstIterationTotals.h"
#include "MemoryDataSaver.h"
#include "SoccerLeagueTotals.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerDayEngines.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerSeasonEvents.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "support/LeagueTextEngines.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace xb;

void BM_SoccerSeasonDays(benchmark::State& state) {
    Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    auto& hub = DataContainer::Instance();
    hub.Type = GameType::Soccer;
    SoccerDataContainer::Instance()->LoadPackagedAssets();
    const auto sport = *SportRegistry::Instance().Find(GameType::Soccer);

    static bench::FirstIterationTotals<bench::SoccerLeagueTotals> figures;
    for (auto _ : state) {
        state.PauseTiming();
        // Every season starts from an empty slot with new text engines: what
        // one season left behind must not change the next.
        test::CallLog log;
        const auto saver = std::make_shared<bench::MemoryDataSaver>();
        saver->SetCurrentGameId("bench-soccer-day");
        hub.DataSaver = saver;
        hub.TextEngineFactory =
            std::make_shared<test::LeagueTextEngines>(log, saver, hub.ProceduralTextEngine);
        RandomExtension::Seed(2026);
        auto user = std::make_shared<SoccerTeam>("Port Amberly", "Rovers", "#1B2A4A");
        auto config = std::make_shared<SoccerSeasonConfig>();
        config->AreInjuriesEnabled = true;
        const auto season = std::dynamic_pointer_cast<SoccerSeason>(sport.createLeague({user, config}));
        PlayerProfile profile(user->Id);
        SoccerSeasonEvents events;
        const SoccerDayEngines day{.profile = &profile, .userTeamId = user->Id, .events = &events};
        state.ResumeTiming();

        season->StartSpringTraining(user->Id, nullptr);
        while (!season->IsInPlayoffs())
            season->FinishCurrentGameDay(day);

        state.PauseTiming();
        bench::SoccerLeagueTotals totals;
        for (int leagueDay = 0; leagueDay < season->DaysInSeason(); ++leagueDay)
            for (const auto& score : season->GetGameDay(leagueDay)->GetListGameScores())
                totals.Add(*score);
        const bool sameLeague = figures.Keep(state, totals);
        season->DeleteAllGameDays();
        hub.TextEngineFactory.reset();
        hub.RestartGame();
        hub.DataSaver.reset();
        if (!sameLeague) break;
        state.ResumeTiming();
    }
    figures.PrintOnce();
}
BENCHMARK(BM_SoccerSeasonDays)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

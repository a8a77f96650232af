// Times a hockey season's days as the controller runs them, without the
// saves: a generated league's preseason and its 82 league days with every
// day's league work (the games, the clubs after each game, the calendar's
// phase changes) and every side step (the trades, the injuries, the awards,
// the letters, feed posts and articles of the hockey text engines), on a
// store in memory with a fixed seed. It prints the
// league days' averages per team-game, as the match benchmark does, so that
// a change made for speed can be checked not to change the results.

#include "FirstIterationTotals.h"
#include "MemoryDataSaver.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeySeasonEvents.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/INeverendingEngine.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using namespace xb;

struct DayTotals {
    double goals = 0, shots = 0, saves = 0, shotsAgainst = 0, hits = 0, blocks = 0, penaltySeconds = 0;
    int games = 0;

    void Add(HockeySeason& season) {
        for (int day = 0; day < season.DaysInSeason(); ++day)
            for (const auto& score : season.GetGameDay(day)->GetListGameScores()) {
                ++games;
                for (const bool isHome : {true, false})
                    for (const auto& [id, record] : score->GetTeamStats(isHome)) {
                        goals += record->Goals;
                        shots += record->ShotsMade;
                        saves += record->Saves;
                        shotsAgainst += record->ShotsAgainst;
                        hits += record->Hits;
                        blocks += record->Blocks;
                        penaltySeconds += record->Penalties;
                    }
            }
    }
    bool operator==(const DayTotals&) const = default;

    void Print() const {
        const double teamGames = 2.0 * games;
        std::printf(
            "hockey league days per team-game: goals %.2f, shots %.1f, save %% %.3f, hits %.1f, blocks %.1f, "
            "penalty minutes %.1f (%d games)\n",
            goals / teamGames, shots / teamGames, shotsAgainst > 0 ? saves / shotsAgainst : 0.0,
            hits / teamGames, blocks / teamGames, penaltySeconds / 60 / teamGames, games);
    }
};

void BM_HockeySeasonDays(benchmark::State& state) {
    Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    auto& hub = DataContainer::Instance();
    hub.Type = GameType::Hockey;
    const auto sport = *SportRegistry::Instance().Find(GameType::Hockey);

    static bench::FirstIterationTotals<DayTotals> figures;
    for (auto _ : state) {
        state.PauseTiming();
        // Every season starts from an empty slot with new text engines and
        // events: what one season left behind must not change the next.
        const auto saver = std::make_shared<bench::MemoryDataSaver>();
        saver->SetCurrentGameId("bench-hockey-day");
        hub.DataSaver = saver;
        hub.TextEngineFactory = sport.makeTextEngines(saver);
        HockeySeasonEvents events;
        RandomExtension::Seed(2026);
        auto user = std::make_shared<HockeyTeam>("Seattle", "Icebreakers", "#1F4E5F");
        const auto season = std::dynamic_pointer_cast<HockeySeason>(
            sport.createLeague({user, std::make_shared<HockeySeasonConfig>()}));
        season->AreInjuriesEnabled = true;
        PlayerProfile profile(user->Id);
        const HockeyDayEngines day{.profile = &profile,
                                   .userTeamId = user->Id,
                                   .feed = hub.GetPersonaEngine().get(),
                                   .magazine = hub.GetQuilloEngine().get(),
                                   .mail = hub.GetPostmanEngine().get(),
                                   .storyline = hub.GetNeverendingEngine().get(),
                                   .events = &events};
        state.ResumeTiming();

        season->StartSpringTraining(user->Id, nullptr);
        while (!season->IsInPlayoffs())
            season->FinishCurrentGameDay(day);

        state.PauseTiming();
        DayTotals totals;
        totals.Add(*season);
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
BENCHMARK(BM_HockeySeasonDays)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// Times a basketball year as the controller and the hub run it, without the
// saves: a generated league's 82 days with every day's league work (the
// games, the teams after each game, the contracts, the news, the weekly
// trades, the awards and the phase change into the playoffs), the playoffs,
// the season's own change into the off-season, the 32 off-season days and
// the 8-day preseason, on a store in memory with a fixed seed, each year from
// an empty slot. It prints the first year's time of each phase, and the league
// days' averages per team-game as the match benchmark does, so that a change
// made for speed can be checked not to change the results.

#include "FirstIterationTotals.h"
#include "MemoryDataSaver.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/basketball/BasketballDayEngines.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BasketballTextEngineFactory.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace xb;

struct DayTotals {
    double points = 0, twoAttempts = 0, twoMade = 0, threeAttempts = 0, threeMade = 0, freeThrows = 0, rebounds = 0,
           assists = 0, steals = 0, blocks = 0, turnovers = 0, fouls = 0;
    int games = 0;

    void Add(BasketballSeason& season) {
        for (int day = 0; day < season.DaysInSeason(); ++day)
            for (const auto& score : season.GetGameDay(day)->GetListGameScores()) {
                ++games;
                points += score->finalHomeTeamScore + score->finalVisitorTeamScore;
                for (const auto* lines : {score->HomeTeamStats.get(), score->VisitorTeamStats.get()})
                    for (const auto& [id, line] : *lines) {
                        twoAttempts += line->twoPointsFGAttempts;
                        twoMade += line->twoPointsFGMade;
                        threeAttempts += line->threePointsFGAttempts;
                        threeMade += line->threePointsFGMade;
                        freeThrows += line->freeThrowsAttempts;
                        rebounds += line->ReboundsMade();
                        assists += line->assists;
                        steals += line->steals;
                        blocks += line->blocks;
                        turnovers += line->turnovers;
                        fouls += line->fouls;
                    }
            }
    }
    bool operator==(const DayTotals&) const = default;

    void Print() const {
        const double teamGames = 2.0 * games;
        const auto share = [](double made, double attempts) { return attempts > 0 ? 100 * made / attempts : 0; };
        std::printf("basketball league days per team-game: points %.1f, 2P%% %.1f, 3P%% %.1f, 3PA %.1f, FTA %.1f, "
                    "rebounds %.1f, assists %.1f, steals %.2f, blocks %.2f, turnovers %.2f, fouls %.2f (%d games)\n",
                    points / teamGames, share(twoMade, twoAttempts), share(threeMade, threeAttempts),
                    threeAttempts / teamGames, freeThrows / teamGames, rebounds / teamGames, assists / teamGames,
                    steals / teamGames, blocks / teamGames, turnovers / teamGames, fouls / teamGames, games);
    }
};

// Wall time of each phase of the year, in order.
class PhaseClock {
public:
    void Lap(const char* phase) {
        const auto now = std::chrono::steady_clock::now();
        laps.emplace_back(phase, std::chrono::duration<double, std::milli>(now - start).count());
        start = now;
    }
    void Restart() { start = std::chrono::steady_clock::now(); }
    void Print() const {
        for (const auto& [phase, milliseconds] : laps)
            std::printf("basketball year, %s: %.1f ms\n", phase, milliseconds);
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::vector<std::pair<const char*, double>> laps;
};

void BM_BasketballYear(benchmark::State& state) {
    Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    auto& hub = DataContainer::Instance();
    hub.Type = GameType::Basketball;
    const auto sport = *SportRegistry::Instance().Find(GameType::Basketball);

    static bench::FirstIterationTotals<DayTotals> figures;
    std::optional<PhaseClock> firstYear;
    for (auto _ : state) {
        state.PauseTiming();
        // Every year starts from an empty slot with new text engines: what one
        // year left behind (the farm team among them) must not change the next.
        const auto saver = std::make_shared<bench::MemoryDataSaver>();
        saver->SetCurrentGameId("bench-basketball-day");
        hub.DataSaver = saver;
        // The farm team's first letter needs an inbox; the day itself writes none.
        hub.TextEngineFactory = std::make_shared<BasketballTextEngineFactory>(saver);
        RandomExtension::Seed(2026);
        auto user = std::make_shared<BasketballTeam>("Gullhaven", "Comets", "#224466");
        const auto season = std::dynamic_pointer_cast<BasketballSeason>(
            sport.createLeague({user, std::make_shared<BasketballSeasonConfig>()}));
        PlayerProfile profile(user->Id);
        const BasketballDayEngines day{.profile = &profile, .userTeamId = user->Id};
        state.ResumeTiming();

        PhaseClock clock;
        while (!season->IsInPlayoffs())
            season->FinishCurrentGameDay(day);
        clock.Lap("regular season");
        state.PauseTiming();
        DayTotals totals;
        totals.Add(*season);
        state.ResumeTiming();
        clock.Restart();
        while (!season->IsSeasonComplete())
            season->FinishCurrentGameDay(day);
        clock.Lap("playoffs");
        season->AddTeamTitlesAtSeasonEnd(*user, nullptr);
        season->UpgradeTeamsAfterSeason(user->Id, false);
        season->DeleteAllGameDays();
        season->RestartSeason();
        season->StartOffseason(user->Id, nullptr);
        clock.Lap("season change");
        season->EndOffseason(user->Id, nullptr, nullptr, nullptr, nullptr);
        clock.Lap("32 off-season days");
        while (season->IsPreseason)
            season->FinishCurrentGameDay(day);
        clock.Lap("preseason");

        state.PauseTiming();
        if (!firstYear) firstYear = clock;
        const bool sameLeague = figures.Keep(state, totals);
        season->DeleteAllGameDays();
        hub.TextEngineFactory.reset();
        hub.RestartGame();
        hub.DataSaver.reset();
        if (!sameLeague) break;
        state.ResumeTiming();
    }
    figures.PrintOnce();
    if (firstYear) firstYear->Print();
}
BENCHMARK(BM_BasketballYear)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

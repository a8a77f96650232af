// A day of the league: the day's 15 games of a new 30-team league simulated
// and carried into their teams, and the whole regular season played day after
// day (games, injuries, computer trades, league balance) without saving the
// season, on a store in memory. Target in a release build: the 82 days in
// under 1 s. The season prints the generated league's batting per team-game,
// so that a change made for speed can be checked not to change the results.

#include "BaseballLeagueTotals.h"
#include "BenchLeagueFixture.h"
#include "FirstIterationTotals.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballTrader.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "text/ChroniclerEngine.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <set>
#include <string>

namespace {

const std::set<int> TRADE_DAYS = {5, 10, 15, 20, 25, 30, 35, 40, 41};

class BenchLeague : public xb::bench::BenchLeagueFixture {
public:
    BenchLeague() : BenchLeagueFixture("xb21-bench-day", Store::InMemory) {
        saver_->SetCurrentGameId("7a8b9c0d-1e2f-4a3b-9c4d-5e6f7a8b9c0d");
        xb::DataContainer::Instance().DataSaver = saver_;
        xb::ChroniclerEngine::GetInstance().RestartGame();
        sources_ = xb::BaseballGenerator::PackagedSources();
        postman_ = std::make_shared<xb::BaseballPostmanEngine>(
            saver_, xb::DataContainer::Instance().ProceduralTextEngine);
        postman_->Init();
    }
    ~BenchLeague() {
        WaitForPendingSaves();
        xb::ChroniclerEngine::GetInstance().RestartGame();
        xb::DataContainer::Instance().DataSaver.reset();
    }

    void NewLeague() { profile = std::make_shared<xb::PlayerProfile>(CreateLeague()->Id); }

    // The day of the user's profile with the inbox.
    xb::GameDayContext Day() {
        xb::GameDayContext day(*season, profile.get(), profile->TeamId);
        day.mail = postman_.get();
        return day;
    }

    // The day's games with their team updates.
    void PlayGames() { xb::BaseballDayGames::GenerateGamesForCurrentDay(Day()); }

    // The rest of the day's league work, then the next day.
    void FinishDay() {
        xb::BaseballDayGames::ManageInjuries(Day());
        if (TRADE_DAYS.count(season->CurrentDay)) PlayTrades();
        xb::BaseballDayGames::BalancePitching(*season);
        ++season->CurrentDay;
    }

    std::shared_ptr<xb::PlayerProfile> profile;

private:
    void PlayTrades() {
        const std::string& userId = profile->TeamId;
        if (season->CurrentDay % 10 == 0)
            xb::BaseballTrader::AddBadPlayersToTeamBlock(*season, season->ListTeams, userId);
        for (const auto& offer : xb::BaseballTrader::GenerateTradeOffersBetweenTeams(
                 season->ListTeams, &season->TradeBlock, userId)) {
            if (offer->secondTeamId == userId) continue;
            xb::BaseballTrader::AcceptTrade(Day(), *offer,
                                            *season->GetBaseballTeamById(offer->proposingTeamId),
                                            *season->GetBaseballTeamById(offer->secondTeamId));
        }
    }

    std::shared_ptr<xb::BaseballPostmanEngine> postman_;
};

void BM_PlayOneDay(benchmark::State& state) {
    BenchLeague league;
    league.NewLeague();
    for (auto _ : state) {
        league.PlayGames();
        state.PauseTiming();
        league.FinishDay();
        if (league.season->CurrentDay >= league.season->DaysInSeason()) league.NewLeague();
        state.ResumeTiming();
    }
    state.counters["games"] = 15;
}
BENCHMARK(BM_PlayOneDay)->Unit(benchmark::kMillisecond);

void BM_PlayRegularSeason(benchmark::State& state) {
    BenchLeague league;
    static xb::bench::FirstIterationTotals<xb::bench::BaseballLeagueTotals> figures;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration plays the same league.
        xb::RandomExtension::Seed(2024);
        league.NewLeague();
        state.ResumeTiming();
        while (league.season->CurrentDay < league.season->DaysInSeason()) {
            league.PlayGames();
            league.FinishDay();
        }
        benchmark::DoNotOptimize(league.season.get());
        state.PauseTiming();
        xb::bench::BaseballLeagueTotals totals;
        for (int day = 0; day < league.season->DaysInSeason(); ++day)
            for (const auto& score : league.season->GetGameDay(day)->listGameScores)
                totals.Add(*score);
        const bool sameLeague = figures.Keep(state, totals);
        state.ResumeTiming();
        if (!sameLeague) break;
    }
    figures.PrintOnce();
}
BENCHMARK(BM_PlayRegularSeason)->Unit(benchmark::kMillisecond);

} // namespace

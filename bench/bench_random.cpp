#include "model/MersenneTwister64.h"
#include "model/RandomExtension.h"

#include <benchmark/benchmark.h>

static void BM_RollD100(benchmark::State& state) {
    xb::RandomExtension::Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(xb::RandomExtension::RollD100());
}
BENCHMARK(BM_RollD100);

// The engine alone, its refills included: what every draw of the game pays at least.
static void BM_EngineDraw(benchmark::State& state) {
    xb::MersenneTwister64 engine(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine());
}
BENCHMARK(BM_EngineDraw);

// A draw the next one waits on, as a game's chain of decisions does: the
// latency of a draw rather than its throughput.
static void BM_EngineDependentDraws(benchmark::State& state) {
    xb::MersenneTwister64 engine(1);
    std::uint64_t carried = 0;
    for (auto _ : state) {
        // Skipping a draw when the last one was low makes each draw wait on the one before.
        if (carried < (std::uint64_t{1} << 62)) engine();
        carried = engine();
        benchmark::DoNotOptimize(carried);
    }
}
BENCHMARK(BM_EngineDependentDraws);

// Ten draws one by one, as a basketball clock step made them for the floor's energy.
static void BM_EngineTenSingleDraws(benchmark::State& state) {
    xb::MersenneTwister64 engine(1);
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(engine());
}
BENCHMARK(BM_EngineTenSingleDraws);

// The same ten taken as one run: the block's end tested once.
static void BM_EngineRunOfTenDraws(benchmark::State& state) {
    xb::MersenneTwister64 engine(1);
    for (auto _ : state) {
        const auto* words = engine.Draws<10>();
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(words[i]);
    }
}
BENCHMARK(BM_EngineRunOfTenDraws);

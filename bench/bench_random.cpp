#include <benchmark/benchmark.h>

#include "model/RandomExtension.h"

static void BM_RollD100(benchmark::State& state) {
    xb::RandomExtension::Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(xb::RandomExtension::RollD100());
}
BENCHMARK(BM_RollD100);

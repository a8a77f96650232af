#pragma once
// The league figures of a benchmark whose every iteration plays from the same
// seeded start. Kept in a static, they outlive the several runs the library
// makes of a benchmark: the first iteration's are printed once, and a later
// iteration, in any run, with other figures has timed another league, which
// the run reports instead of hiding it.

#include <benchmark/benchmark.h>
#include <optional>

namespace xb::bench {

template <class Totals> class FirstIterationTotals {
public:
    // False, with the run marked failed, when `totals` differ from the first
    // iteration's; the caller then leaves the loop.
    bool Keep(benchmark::State& state, const Totals& totals) {
        if (!first_) {
            first_ = totals;
            return true;
        }
        if (totals == *first_) return true;
        state.SkipWithError("An iteration played another league than the first");
        return false;
    }
    void PrintOnce() {
        if (first_ && !printed_) first_->Print();
        printed_ = true;
    }

private:
    std::optional<Totals> first_;
    bool printed_ = false;
};

} // namespace xb::bench

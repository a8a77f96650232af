#pragma once
// Puts the shared generator where its next d100 rolls are the wanted ones, so
// a test can drive a rule that rolls dice through one exact outcome.

#include "model/RandomExtension.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace xb::test {

// Seeds the generator so that the next RollD100 calls give `rolls`, in order;
// each entry of 0 accepts any roll.
inline void SeedForRolls(const std::vector<int>& rolls) {
    for (std::uint64_t seed = 1; seed < 5'000'000; ++seed) {
        RandomExtension::Seed(seed);
        bool matches = true;
        for (const int wanted : rolls) {
            const int roll = RandomExtension::RollD100();
            if (wanted != 0 && roll != wanted) {
                matches = false;
                break;
            }
        }
        if (matches) {
            RandomExtension::Seed(seed);
            return;
        }
    }
    throw std::runtime_error("no seed gives the wanted rolls");
}

} // namespace xb::test

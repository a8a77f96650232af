/*
 * Supplies seeds from a generator each thread seeds once from random_device.
 */
#include "sports/baseball/LiveGameRandom.h"

#include <random>

namespace xb {

std::uint64_t LiveGameRandom::NextSeed() {
    thread_local std::mt19937_64 seeds(std::random_device{}());
    return seeds();
}

} // namespace xb

/*
 * Makes GUIDs from one generator shared by the whole process, seeded from the device's entropy on
 * first use. A FixedSequence reseeds that same engine and its destructor reseeds it from entropy,
 * so other threads' ids follow the fixed sequence meanwhile. The mutex guards both draws and
 * reseeding.
 */
#include "model/StorageIdSource.h"

#include "model/IdFormat.h"
#include "model/MersenneTwister64.h"

#include <mutex>
#include <random>

namespace xb {
namespace {

std::uint64_t StorageIdEntropy() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// Slots are made rarely and from any thread, so one locked generator serves.
struct StorageIdGenerator {
    std::mutex mutex;
    MersenneTwister64 engine{StorageIdEntropy()};
};

StorageIdGenerator& SharedStorageIdGenerator() {
    static StorageIdGenerator generator;
    return generator;
}

} // namespace

std::string StorageIdSource::NextGuid() {
    auto& generator = SharedStorageIdGenerator();
    std::lock_guard lock(generator.mutex);
    // Drawn in its own statement because the evaluation order of function arguments is
    // unspecified; a fixed seed must give the same id.
    const std::uint64_t hi = generator.engine();
    return IdFormat::FormatGuid(hi, generator.engine());
}

StorageIdSource::FixedSequence::FixedSequence(std::uint64_t seed) {
    auto& generator = SharedStorageIdGenerator();
    std::lock_guard lock(generator.mutex);
    generator.engine.seed(seed);
}

StorageIdSource::FixedSequence::~FixedSequence() {
    auto& generator = SharedStorageIdGenerator();
    std::lock_guard lock(generator.mutex);
    generator.engine.seed(StorageIdEntropy());
}

} // namespace xb

#include "model/RandomExtension.h"

#include "model/IdFormat.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace xb {
namespace {

std::atomic<std::uint64_t> masterSeed{std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)};
std::atomic<std::uint64_t> threadsJoined{0};
constexpr std::uint64_t SCRATCH_SEED = 0x5eed5c7a7c4ULL;

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

// Each word is tempered as it is twisted, while still in a register. Built for
// AVX2 beside the baseline and chosen once at load time: the same arithmetic,
// so the same words, four to a vector instead of two.
[[gnu::target_clones("avx2", "default")]] void MersenneTwister64::Refill() {
    std::size_t k = 0;
    // Reads only words this refill has not yet rewritten.
    for (; k < N - M; ++k)
        tempered_[k] = Temper(state_[k] = Twist(state_[k], state_[k + 1], state_[k + M]));
    // Reads words rewritten N - M places back, further than a vector spans.
    for (; k < N - 1; ++k)
        tempered_[k] = Temper(state_[k] = Twist(state_[k], state_[k + 1], state_[k + M - N]));
    tempered_[N - 1] = Temper(state_[N - 1] = Twist(state_[N - 1], state_[0], state_[M - 1]));
    index_ = 0;
}

void RandomExtension::Seed(std::uint64_t seed) {
    masterSeed.store(seed);
    threadsJoined.store(1);
    const std::uint64_t generation = seedGeneration.fetch_add(1) + 1;
    Stream& stream = OwnedStream();
    stream.engine.seed(seed);
    stream.generation = generation;
    if (!scratchStream) threadStream = &stream;
}

RandomExtension::ScratchStream::ScratchStream() : previous_(threadStream) {
    static thread_local Stream scratch;
    if (!scratchStream) scratch.engine.seed(SCRATCH_SEED);
    scratch.generation = seedGeneration.load(std::memory_order_relaxed);
    scratchStream = &scratch;
    threadStream = &scratch;
}

RandomExtension::ScratchStream::~ScratchStream() {
    threadStream = previous_;
    if (previous_ != scratchStream) scratchStream = nullptr;
}

MersenneTwister64& RandomExtension::RefreshThreadStream() {
    // A seed given meanwhile on another thread leaves the scratch stream in use.
    if (scratchStream) {
        scratchStream->generation = seedGeneration.load(std::memory_order_acquire);
        return scratchStream->engine;
    }
    Stream& stream = OwnedStream();
    threadStream = &stream;
    return stream.engine;
}

RandomExtension::Stream& RandomExtension::OwnedStream() {
    static thread_local std::unique_ptr<Stream> owned;
    if (!owned) owned = std::make_unique<Stream>();
    const std::uint64_t current = seedGeneration.load(std::memory_order_acquire);
    if (owned->generation != current) {
        const std::uint64_t ordinal = threadsJoined.fetch_add(1);
        const std::uint64_t seed = masterSeed.load();
        owned->engine.seed(ordinal == 0 ? seed : SplitMix64(seed + ordinal));
        owned->generation = current;
    }
    return *owned;
}

void RandomExtension::ThrowInvertedRange() { throw std::out_of_range("NextInt: max is below min"); }

int RandomExtension::RollDice(int number, int value) {
    int sum = 0;
    for (int i = 0; i < number; ++i) sum += RollDie(value);
    return sum;
}

int RandomExtension::RollGaussianD100() {
    const double u1 = NextDouble();
    const double u2 = NextDouble();
    const double z = std::sqrt(-2.0 * std::log(1.0 - u1)) * std::sin(6.283185307179586 * (1.0 - u2));
    const double v = std::min(100.0, std::max(0.0, 50.0 + z * 16.66));
    return static_cast<int>(v);
}

std::string RandomExtension::GenerateId() {
    auto& engine = Engine();
    const std::uint64_t hi = engine();
    return IdFormat::FormatGuid(hi, engine());
}

std::string RandomExtension::GenerateGamertag() {
    std::string id = GenerateId().substr(0, 7);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

} // namespace xb

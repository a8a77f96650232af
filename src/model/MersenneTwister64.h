#pragma once
// The 64-bit Mersenne twister: the very sequence of std::mt19937_64 for the
// same seed. The standard library's refill branches on a random bit, a branch
// mispredicted every other word; this one masks instead, which made the
// game's draws several times cheaper. It also tempers each block as it
// refills, in loops the compiler vectorises (four words at a time where the
// processor has AVX2), so a draw is one load.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace xb {

class MersenneTwister64 {
public:
    using result_type = std::uint64_t;
    static constexpr result_type default_seed = 5489u;

    MersenneTwister64() : MersenneTwister64(default_seed) {}
    explicit MersenneTwister64(result_type value) { seed(value); }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    void seed(result_type value) {
        state_[0] = value;
        for (std::size_t i = 1; i < N; ++i)
            state_[i] = SEED_FACTOR * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
        index_ = N;
    }

    result_type operator()() {
        if (index_ >= N) [[unlikely]]
            Refill();
        return tempered_[index_++];
    }

    // The next COUNT draws at once, in the order single draws give them: a run of
    // draws tests for the block's end once instead of at every word. The words
    // are to be read before the next draw.
    template <std::size_t COUNT> const result_type* Draws() {
        static_assert(COUNT <= CARRIED);
        if (index_ + COUNT <= N) [[likely]] {
            const result_type* words = &tempered_[index_];
            index_ += COUNT;
            return words;
        }
        for (std::size_t i = 0; i < COUNT; ++i)
            carried_[i] = (*this)();
        return carried_.data();
    }

    // Steps over the rest of each block instead of drawing word by word.
    void discard(unsigned long long count) {
        while (count > 0) {
            if (index_ >= N) Refill();
            const std::size_t left = N - index_;
            const std::size_t step = count < left ? static_cast<std::size_t>(count) : left;
            index_ += step;
            count -= step;
        }
    }

    // The tempered block is a function of the state once refilled, and unused
    // before, so the state and the position decide every future draw.
    friend bool operator==(const MersenneTwister64& a, const MersenneTwister64& b) {
        return a.index_ == b.index_ && a.state_ == b.state_;
    }

private:
    static constexpr std::size_t N = 312;
    static constexpr std::size_t M = 156;
    static constexpr result_type MATRIX = 0xb5026f5aa96619e9ULL;
    static constexpr result_type UPPER = ~result_type{0} << 31;
    static constexpr result_type LOWER = ~UPPER;
    static constexpr result_type SEED_FACTOR = 6364136223846793005ULL;
    // The longest run Draws gives; a run across a block's end is copied here.
    static constexpr std::size_t CARRIED = 16;

    static result_type Twist(result_type upper, result_type lower, result_type far) {
        const result_type y = (upper & UPPER) | (lower & LOWER);
        return far ^ (y >> 1) ^ (MATRIX & (result_type{0} - (y & 1)));
    }

    static result_type Temper(result_type z) {
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71d67fffeda60000ULL;
        z ^= (z << 37) & 0xfff7eee000000000ULL;
        return z ^ (z >> 43);
    }

    // Out of line (with the rest of the generator, in RandomExtension.cpp): once per block, so the
    // draw inlined at every call site stays small.
    void Refill();

    std::size_t index_ = N;
    std::array<result_type, N> tempered_{};
    std::array<result_type, N> state_{};
    std::array<result_type, CARRIED> carried_{};
};

} // namespace xb

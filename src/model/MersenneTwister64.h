#pragma once
// The standard library's 64-bit Mersenne Twister (std::mt19937_64), drawing
// the same numbers from the same seed. Only the refill differs: it picks the
// twist constant with a mask where the standard library's, as compiled here,
// takes a jump on the state's low bit, a coin toss that no predictor learns.

#include <array>
#include <cstddef>
#include <cstdint>

namespace xb {

class MersenneTwister64 {
public:
    using result_type = std::uint64_t;
    static constexpr std::size_t state_size = 312;
    static constexpr result_type default_seed = 5489u;

    MersenneTwister64() : MersenneTwister64(default_seed) {}
    explicit MersenneTwister64(result_type value) { seed(value); }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }

    void seed(result_type value) {
        state_[0] = value;
        for (std::size_t i = 1; i < N; ++i)
            state_[i] = INIT_MULTIPLIER * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
        index_ = N;
    }

    result_type operator()() {
        if (index_ >= N) [[unlikely]]
            Refill();
        result_type z = state_[index_++];
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71d67fffeda60000ULL;
        z ^= (z << 37) & 0xfff7eee000000000ULL;
        return z ^ (z >> 43);
    }

    void discard(unsigned long long count) {
        for (; count > 0; --count)
            (*this)();
    }

    friend bool operator==(const MersenneTwister64& a, const MersenneTwister64& b) {
        return a.index_ == b.index_ && a.state_ == b.state_;
    }

private:
    static constexpr std::size_t N = state_size;
    static constexpr std::size_t M = 156;
    static constexpr result_type MATRIX = 0xb5026f5aa96619e9ULL;
    static constexpr result_type UPPER = ~result_type{0} << 31;
    static constexpr result_type LOWER = ~UPPER;
    static constexpr result_type INIT_MULTIPLIER = 6364136223846793005ULL;

    static result_type Twist(result_type upper, result_type lower, result_type far) {
        const result_type y = (upper & UPPER) | (lower & LOWER);
        return far ^ (y >> 1) ^ (MATRIX & (result_type{0} - (y & 1)));
    }

    [[gnu::noinline]] void Refill() {
        for (std::size_t k = 0; k < N - M; ++k)
            state_[k] = Twist(state_[k], state_[k + 1], state_[k + M]);
        for (std::size_t k = N - M; k < N - 1; ++k)
            state_[k] = Twist(state_[k], state_[k + 1], state_[k + M - N]);
        state_[N - 1] = Twist(state_[N - 1], state_[0], state_[M - 1]);
        index_ = 0;
    }

    std::array<result_type, N> state_;
    std::size_t index_ = N;
};

} // namespace xb

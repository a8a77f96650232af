#pragma once
// Every random decision of the game draws from here. Each thread owns its own
// generator, so the worker pool and the main thread never share state; all of
// them derive from one master seed, which tests can fix.

#include "model/MersenneTwister64.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace xb {

class RandomExtension {
    struct Stream;

public:
    // While one lives, the calling thread draws from a scratch stream of its
    // own, started afresh from a fixed seed, instead of the game's: work that
    // must leave the game's sequence where it was (decoding a record, whose
    // objects draw ids and traits as they are constructed) cannot shift it.
    // Scopes may nest; the outermost one starts the scratch stream.
    class ScratchStream {
    public:
        ScratchStream();
        ~ScratchStream();
        ScratchStream(const ScratchStream&) = delete;
        ScratchStream& operator=(const ScratchStream&) = delete;

    private:
        Stream* previous_;
    };

    // Restarts every thread's sequence from `seed`. The calling thread draws the
    // stream of `seed` itself; threads that draw later take derived streams.
    static void Seed(std::uint64_t seed);

    static int RollD100() { return RollDie(100); }
    static int RollD60() { return RollDie(60); }
    static int RollD20() { return RollDie(20); }
    static int RollDie(int number) { return NextInt(1, number); }
    static int RollDice(int number, int value);
    static int RollGaussianD100();

    // Both bounds included; NextInt(5, 4) gives 5, a wider inversion throws.
    static int NextInt(int min, int max) { return NextInt(Engine(), min, max); }
    // The same draws from an engine the caller fetched once for a run of them.
    static int NextInt(MersenneTwister64& engine, int min, int max) {
        const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
        if (span <= 1) [[unlikely]] {
            if (span < 0) ThrowInvertedRange();
            return min;
        }
        // Multiply-shift maps the 64-bit draw onto the range without a division.
        const auto scaled = static_cast<unsigned __int128>(engine()) * static_cast<std::uint64_t>(span);
        return static_cast<int>(min + static_cast<std::int64_t>(scaled >> 64));
    }
    static int NextInt(int max) { return NextInt(0, max); }

    static double NextDouble() { return NextDouble(Engine()); }
    static double NextDouble(MersenneTwister64& engine) { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }
    static double Random() { return NextDouble(); }
    static double NextDouble(double min, double max) { return min + (max - min) * NextDouble(); }
    static double NextDouble(float min, float max) {
        return static_cast<double>(min) +
               (static_cast<double>(max) - static_cast<double>(min)) * NextDouble();
    }
    static bool GetRandomBool() { return NextInt(0, 1) == 0; }

    // A missing or empty list gives the element type's default.
    template <typename T> static T GetRandomElementOfList(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(NextInt(0, static_cast<int>(list.size()) - 1))];
    }
    template <typename T> static T GetRandomElementOfList(const std::vector<T>* list) {
        return list ? GetRandomElementOfList(*list) : T{};
    }

    static std::string GenerateId();
    static std::string GenerateGamertag();
    static std::string GenerateShortId() { return GenerateGamertag(); }

    // The calling thread's generator, reseeded first when Seed has run since its last draw.
    static MersenneTwister64& Engine() {
        Stream* stream = threadStream;
        if (stream && stream->generation == seedGeneration.load(std::memory_order_relaxed)) [[likely]]
            return stream->engine;
        return RefreshThreadStream();
    }

private:
    struct Stream {
        MersenneTwister64 engine;
        std::uint64_t generation = 0;
    };

    [[noreturn]] static void ThrowInvertedRange();
    static MersenneTwister64& RefreshThreadStream();
    // This thread's own stream of the game, reseeded first when Seed has run since.
    static Stream& OwnedStream();

    // A plain pointer needs no per-access initialisation check, so the hot path
    // is one thread-local load and one compare. A scratch stream takes its
    // place while one is in use.
    static inline thread_local Stream* threadStream = nullptr;
    static inline thread_local Stream* scratchStream = nullptr;
    static inline std::atomic<std::uint64_t> seedGeneration{1};
};

} // namespace xb

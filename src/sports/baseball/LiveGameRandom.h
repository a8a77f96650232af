#pragma once
// Draws made around the live game rather than in it (the words shown on a
// mound visit, the commentary card) run on a stream of their own, newly
// seeded from the machine's entropy each time, so the game's stream is left
// where it was: the same seed plays the same game whether it is watched or
// skipped.

#include "model/RandomExtension.h"

#include <cstdint>
#include <utility>

namespace xb {

class LiveGameRandom {
public:
    // `draw` draws through RandomExtension as usual; on the calling thread only.
    template <class Draw> static auto Apart(Draw&& draw) {
        const RandomExtension::ScratchStream scratch;
        RandomExtension::Engine().seed(NextSeed());
        return std::forward<Draw>(draw)();
    }

private:
    static std::uint64_t NextSeed();
};

} // namespace xb

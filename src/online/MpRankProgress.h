#pragma once
// How far an online player is on the way to the next rank, from the rank
// thresholds of the title data: a JSON array whose entry at L-1 is the total
// of online games a player of level L must have played to reach level L+1.
// Missing or unreadable thresholds, a level outside them or two equal
// thresholds give no count and a full bar rather than a bad read.

#include <optional>
#include <string>

namespace xb {

struct MpRankProgress {
    // The games still needed, none when it cannot be told.
    std::optional<int> gamesNeeded;
    // Between 0 and 1.
    double ratio = 1.0;

    static MpRankProgress Compute(const std::optional<std::string>& thresholdsJson, int playerLevel,
                                  int gamesPlayed);
};

} // namespace xb

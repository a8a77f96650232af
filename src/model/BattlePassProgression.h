#pragma once
// The battle-pass week, the reward levels already claimed and the season
// titles won; kept with the device-wide profile.

#include <cereal/types/vector.hpp>
#include <cstdint>
#include <vector>

namespace xb {

struct BattlePassProgression {
    std::int32_t CurrentWeek = -1;
    std::int32_t LastClaimedFreeRewardLevel = -1;
    std::int32_t LastClaimedPremiumRewardLevel = -1;
    std::vector<std::int32_t> ListSeasonTitles;

    template <class Archive> void serialize(Archive& ar) {
        ar(CurrentWeek, LastClaimedFreeRewardLevel, LastClaimedPremiumRewardLevel, ListSeasonTitles);
    }
};

} // namespace xb

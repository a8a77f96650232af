#pragma once
// A power the franchise player trains level by level (a pitcher's pitches).

#include <string>

namespace xb {

struct MyPlayerPower {
    std::string Id;
    std::string Name;
    // The highest level reached is one below it.
    int MaxLevel = 4;
    int TrainingPerLevel = 0;
    int FranchisePointsRewardPerLevel = 0;
};

} // namespace xb

#pragma once
// The sport a save plays. Only baseball is selected in this build.

#include <cstdint>

namespace xb {

enum class GameType : std::int32_t {
    Baseball = 0,
    Basketball = 1,
    Football = 2,
    Hockey = 3,
    Soccer = 4,
    Racing = 5
};

} // namespace xb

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

// The sport the game plays until a save says otherwise, whose saves also serve
// a type no playable sport claims; defined with the sports of the build.
GameType DefaultGameType();

} // namespace xb

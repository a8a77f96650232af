#pragma once
// A new football player as the careers need him: named, at a position code,
// at a level, with a fresh id. The football model installs the maker of its
// concrete player; until it does, no football player can be made.

#include "sports/football/FootballPlayer.h"

#include <functional>
#include <memory>
#include <string>

namespace xb {

class FootballPlayerGenerator {
public:
    static constexpr int POSITION_QUARTERBACK = 0;

    static inline std::function<std::shared_ptr<FootballPlayer>()> NewPlayer;

    // None while no maker is installed.
    static std::shared_ptr<FootballPlayer> GeneratePlayer(const std::string& name, int position, int level);
};

} // namespace xb

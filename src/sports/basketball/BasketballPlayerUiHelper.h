#pragma once
// The basketball player's level and position labels, in the shape every sport shares.

#include <string>
#include <vector>

namespace xb {

class BasketballPlayer;
class IStringProvider;

class BasketballPlayerUiHelper {
public:
    // "{0} {1}" of the player's level in `levels` and his position in `positions`.
    static std::string GetLevelAndPositionLabel(const BasketballPlayer& player,
                                                const std::vector<std::string>& positions,
                                                const std::vector<std::string>& levels);
    static std::string GetPlayerPositionLabel(const IStringProvider& provider,
                                              const BasketballPlayer& player);
};

} // namespace xb

#pragma once
// The hockey player's level and position labels, in the shape every sport shares.

#include <string>
#include <vector>

namespace xb {

class HockeyPlayer;
class IStringProvider;

class HockeyPlayerUiHelper {
public:
    // "{0} {1}" of the player's level in `levels` and his position in `positions`.
    static std::string GetLevelAndPositionLabel(const HockeyPlayer& player,
                                                const std::vector<std::string>& positions,
                                                const std::vector<std::string>& levels);
    static std::string GetPlayerPositionLabel(const IStringProvider& provider, const HockeyPlayer& player);
    static std::string GetPlayerPositionAcronym(const IStringProvider& provider, const HockeyPlayer& player);
};

} // namespace xb

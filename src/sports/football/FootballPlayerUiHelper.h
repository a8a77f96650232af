#pragma once
// The football player's level and position labels, in the shape every sport shares.

#include <string>
#include <vector>

namespace xb {

class FootballPlayer;
class IStringProvider;

class FootballPlayerUiHelper {
public:
    // "{0} {1}" of the player's level in `levels` and his position in `positions`.
    static std::string GetLevelAndPositionLabel(const FootballPlayer& player,
                                                const std::vector<std::string>& positions,
                                                const std::vector<std::string>& levels);
    static std::string GetPlayerPositionLabel(const IStringProvider& provider, const FootballPlayer& player);
    static std::string GetPlayerPositionAcronym(const IStringProvider& provider,
                                                const FootballPlayer& player);
};

} // namespace xb

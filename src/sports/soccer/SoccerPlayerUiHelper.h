#pragma once
// The soccer player's level and position labels, in the shape every sport shares.

#include <string>
#include <vector>

namespace xb {

class SoccerPlayer;
class IStringProvider;

class SoccerPlayerUiHelper {
public:
    // "{0} {1}" of the player's level in `levels` and his position in `positions`, "Legendary" for a
    // legendary player.
    static std::string GetLevelAndPositionLabel(const SoccerPlayer& player,
                                                const std::vector<std::string>& positions,
                                                const std::vector<std::string>& levels);
    static std::string GetPlayerPositionLabel(const IStringProvider& provider, const SoccerPlayer& player);
    static std::string GetPlayerPositionAcronym(const IStringProvider& provider, const SoccerPlayer& player);
};

} // namespace xb

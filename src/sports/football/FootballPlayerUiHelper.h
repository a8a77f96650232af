#pragma once
// The football player's level and position labels, in the shape every sport
// shares. Football's position arrays have keys of their own, so that they ship
// beside the other sports' in one string table.

#include <string>
#include <vector>

namespace xb {

class FootballPlayer;
class IStringProvider;

class FootballPlayerUiHelper {
public:
    // By position code; codes 8 and 9 are empty.
    static constexpr const char* POSITIONS_KEY = "football_player_positions";
    static constexpr const char* POSITIONS_ACRONYMS_KEY = "football_player_positions_acronyms";

    // "{0} {1}" of the player's level in `levels` and his position in `positions`.
    static std::string GetLevelAndPositionLabel(const FootballPlayer& player,
                                                const std::vector<std::string>& positions,
                                                const std::vector<std::string>& levels);
    static std::string GetPlayerPositionLabel(const IStringProvider& provider, const FootballPlayer& player);
    static std::string GetPlayerPositionAcronym(const IStringProvider& provider,
                                                const FootballPlayer& player);
};

} // namespace xb

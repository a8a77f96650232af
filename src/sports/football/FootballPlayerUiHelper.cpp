/*
 * Turns a player's level and position codes into text by using them as indexes into string arrays,
 * with the lookup left to SportPlayerLabels.
 */
#include "sports/football/FootballPlayerUiHelper.h"

#include "model/IStringProvider.h"
#include "model/SportPlayerLabels.h"
#include "sports/football/FootballPlayer.h"

namespace xb {

// The caller supplies both arrays here, while the two methods below fetch theirs from the provider
// by key.
std::string FootballPlayerUiHelper::GetLevelAndPositionLabel(const FootballPlayer& player,
                                                             const std::vector<std::string>& positions,
                                                             const std::vector<std::string>& levels) {
    return SportPlayerLabels::LevelAndPosition(SportPlayerLabels::ElementOf(levels, player.PlayerLevel),
                                               positions, player.playerPosition);
}

std::string FootballPlayerUiHelper::GetPlayerPositionLabel(const IStringProvider& provider,
                                                           const FootballPlayer& player) {
    // The array's order must follow the position codes, with the unused places kept; dropping an
    // empty entry would shift every later label.
    return SportPlayerLabels::ElementOf(provider.GetStringArray(POSITIONS_KEY), player.playerPosition);
}

std::string FootballPlayerUiHelper::GetPlayerPositionAcronym(const IStringProvider& provider,
                                                             const FootballPlayer& player) {
    return SportPlayerLabels::ElementOf(provider.GetStringArray(POSITIONS_ACRONYMS_KEY), player.playerPosition);
}

} // namespace xb

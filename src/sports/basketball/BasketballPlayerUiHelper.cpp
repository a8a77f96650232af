/*
 * Turns a player's level and position codes into display text by handing them to the label code
 * shared between sports, with nothing stored here.
 */
#include "sports/basketball/BasketballPlayerUiHelper.h"

#include "model/SportPlayerLabels.h"
#include "sports/basketball/BasketballPlayer.h"

namespace xb {

std::string BasketballPlayerUiHelper::GetLevelAndPositionLabel(const BasketballPlayer& player,
                                                               const std::vector<std::string>& positions,
                                                               const std::vector<std::string>& levels) {
    // The level is resolved to its text first, while the position goes on as a code together with
    // its list. Both lists must therefore be in the order of the codes.
    return SportPlayerLabels::LevelAndPosition(SportPlayerLabels::ElementOf(levels, player.PlayerLevel),
                                               positions, player.Position);
}

std::string BasketballPlayerUiHelper::GetPlayerPositionLabel(const IStringProvider& provider,
                                                             const BasketballPlayer& player) {
    return SportPlayerLabels::Position(provider, player.Position);
}

} // namespace xb

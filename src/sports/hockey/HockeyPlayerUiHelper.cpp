/*
 * Picks the number of a player's level or position and hands it to SportPlayerLabels, which makes
 * the text. Nothing is stored here, and the wording comes from the caller's lists or string
 * provider.
 */
#include "sports/hockey/HockeyPlayerUiHelper.h"

#include "model/SportPlayerLabels.h"
#include "sports/hockey/HockeyPlayer.h"

namespace xb {

std::string HockeyPlayerUiHelper::GetLevelAndPositionLabel(const HockeyPlayer& player,
                                                           const std::vector<std::string>& positions,
                                                           const std::vector<std::string>& levels) {
    // The level is looked up first and passed on as text, while the position goes as a number with
    // its list.
    return SportPlayerLabels::LevelAndPosition(SportPlayerLabels::ElementOf(levels, player.PlayerLevel),
                                               positions, player.PreferedPosition);
}

std::string HockeyPlayerUiHelper::GetPlayerPositionLabel(const IStringProvider& provider,
                                                         const HockeyPlayer& player) {
    return SportPlayerLabels::Position(provider, player.PreferedPosition);
}

std::string HockeyPlayerUiHelper::GetPlayerPositionAcronym(const IStringProvider& provider,
                                                           const HockeyPlayer& player) {
    return SportPlayerLabels::PositionAcronym(provider, player.PreferedPosition);
}

} // namespace xb

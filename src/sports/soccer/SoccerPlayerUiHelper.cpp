/*
 * Builds the display labels of a soccer player by reducing his level and position to plain values
 * and passing them to SportPlayerLabels, which does the wording. The combined label takes its
 * words from lists the caller supplies, the other two from a string provider. No state is kept.
 */
#include "sports/soccer/SoccerPlayerUiHelper.h"

#include "model/SportPlayerLabels.h"
#include "sports/soccer/SoccerPlayer.h"

namespace xb {
namespace {

// A legend's own level word, the same in every league.
constexpr const char* LEGENDARY = "Legendary";

} // namespace

std::string SoccerPlayerUiHelper::GetLevelAndPositionLabel(const SoccerPlayer& player,
                                                           const std::vector<std::string>& positions,
                                                           const std::vector<std::string>& levels) {
    // For a legend `levels` is not consulted at all. Both lists are looked up by number, so their
    // order has to follow the values of PlayerLevel and of the position enum.
    return SportPlayerLabels::LevelAndPosition(player.IsLegendary()
                                                   ? std::string(LEGENDARY)
                                                   : SportPlayerLabels::ElementOf(levels, player.PlayerLevel),
                                               positions, static_cast<int>(player.Position));
}

std::string SoccerPlayerUiHelper::GetPlayerPositionLabel(const IStringProvider& provider,
                                                         const SoccerPlayer& player) {
    return SportPlayerLabels::Position(provider, static_cast<int>(player.Position));
}

std::string SoccerPlayerUiHelper::GetPlayerPositionAcronym(const IStringProvider& provider,
                                                           const SoccerPlayer& player) {
    return SportPlayerLabels::PositionAcronym(provider, static_cast<int>(player.Position));
}

} // namespace xb

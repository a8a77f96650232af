/*
 * Copies the player's id and game count, so later changes to the player do not reach the line.
 */
#include "model/AbstractPlayerHistory.h"

#include "model/SportsPlayer.h"

#include <utility>

namespace xb {

// Pure virtual, but derived destructors call it, so it needs a body.
AbstractPlayerHistory::~AbstractPlayerHistory() = default;

AbstractPlayerHistory::AbstractPlayerHistory(const SportsPlayer& player, std::string teamId)
    : PlayerId(player.Id), TeamId(std::move(teamId)), SeasonGames(player.SeasonGames) {}

} // namespace xb

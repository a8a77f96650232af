#pragma once
// What the off-field world borrows from the meta-game: the players' traits
// for its conditions and the story events' rewards for its actions.

#include <nlohmann/json.hpp>
#include <vector>

namespace xb {

class BaseballSeason;
class SportsPlayer;
class SportsTeam;
class WorldEngine;

// Binds the traits of `WillEngine` and the story events' rewards to the world.
void AttachWorldEngineHooks(WorldEngine& world);

// The rewards as the tuning writes them, applied in list order to the player
// and his own team. A reward that cannot be read, or names a trait the game
// does not know, is left out with a warning: the others still count.
void ApplyWorldRewards(BaseballSeason& season, SportsTeam& team, SportsPlayer& player,
                       const std::vector<nlohmann::json>& listRewards);

} // namespace xb

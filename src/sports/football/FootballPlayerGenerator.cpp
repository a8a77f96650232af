/*
 * Makes a football player through the installed NewPlayer function, then sets his id, name,
 * position and level.
 */
#include "sports/football/FootballPlayerGenerator.h"

namespace xb {

std::shared_ptr<FootballPlayer> FootballPlayerGenerator::GeneratePlayer(const std::string& name, int position,
                                                                        int level) {
    // Calling an empty std::function would throw, so it is tested first; a maker that returns null
    // ends the same way.
    auto player = NewPlayer ? NewPlayer() : nullptr;
    if (!player) return nullptr;
    player->GenerateNewId();
    player->Name = name;
    player->playerPosition = position;
    player->PlayerLevel = level;
    return player;
}

} // namespace xb

#pragma once
// Soccer players for the roster tests: every raw rating equal, so the player
// rates exactly that at any position (below the star floor of 81).

#include "sports/soccer/SoccerPlayer.h"

#include <memory>
#include <string>

namespace xb::test {

inline std::shared_ptr<SoccerPlayer> SoccerRatedAt(SoccerPlayer::PositionType position, int rating,
                                                   const std::string& id) {
    auto player = std::make_shared<SoccerPlayer>();
    player->Id = id;
    player->Name = id;
    player->Age = 25;
    player->Position = position;
    player->ShootingRating = player->PassingRating = player->TechnicityRating = player->DefenseRating =
        player->GoalkeeperRating = rating;
    return player;
}

} // namespace xb::test

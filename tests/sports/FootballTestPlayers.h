#pragma once
// Football players for the roster tests: a player whose rating the test sets,
// and one built at a position with that rating.

#include "sports/football/FootballPlayer.h"

#include <memory>
#include <string>

namespace xb::test {

class RatedFootballPlayer : public FootballPlayer {
public:
    int GetPlayerRating() const override { return rating; }
    int rating = 50;
};

inline std::shared_ptr<RatedFootballPlayer> RatedAt(int position, int rating, const std::string& id) {
    auto player = std::make_shared<RatedFootballPlayer>();
    player->Id = id;
    player->Name = id;
    player->playerPosition = position;
    player->rating = rating;
    return player;
}

} // namespace xb::test

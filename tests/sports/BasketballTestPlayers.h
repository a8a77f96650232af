#pragma once
// Basketball players for the roster and game tests: a player whose rating the
// test sets, built at a position with fixed base values.

#include "sports/basketball/BasketballPlayer.h"

#include <memory>
#include <string>

namespace xb::test {

class RatedBasketballPlayer : public BasketballPlayer {
public:
    int GetPlayerRating() const override { return rating; }
    int rating = 70;
};

inline std::shared_ptr<RatedBasketballPlayer> RatedBasketballPlayerAt(int position, int rating,
                                                                      const std::string& id) {
    auto player = std::make_shared<RatedBasketballPlayer>();
    player->Id = id;
    player->Name = id;
    player->Position = position;
    player->rating = rating;
    // Set so the constructor's draw never decides a test.
    player->DefenseRating = 40;
    player->BaseFieldGoalPercentage = 0.45;
    return player;
}

} // namespace xb::test

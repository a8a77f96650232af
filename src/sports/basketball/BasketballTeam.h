#pragma once
// The basketball club as far as the lineup panels read it: its roster, the
// five starters first. The basketball rules complete the class.

#include "model/SportsTeam.h"
#include "sports/basketball/BasketballPlayer.h"

#include <memory>
#include <vector>

namespace xb {

class BasketballTeam : public SportsTeam {
public:
    static constexpr int STARTERS = 5;

    std::vector<std::shared_ptr<BasketballPlayer>> ListPlayers;
};

} // namespace xb

#pragma once
// How traded players change clubs, alike in every sport: a computer trade
// moves them quietly; a trade the user agreed leaves each player unhappy and
// takes his fans with him.

#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

#include <memory>
#include <vector>

namespace xb {

class TradeMoves {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;

    static constexpr int TRADED_MORALE = -30;
    static constexpr int MIN_POPULARITY_TRANSFER = 5;

    // Logged one by one, contract offers cleared, the lineup left as it is.
    static void MoveComputerTrade(const PlayerList& players, SportsTeam& from, SportsTeam& to);
    // Morale down by 30, popularity moved by the larger of 5 and the player's own.
    static void MoveAgreedTrade(const PlayerList& players, SportsTeam& from, SportsTeam& to);
};

} // namespace xb

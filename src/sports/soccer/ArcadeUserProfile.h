#pragma once
// The record of an arcade run: the opponents beaten, the one waiting next
// with his whole roster, and the games won and lost.

#include "sports/soccer/SoccerTeam.h"

#include <cereal/types/memory.hpp>
#include <memory>

namespace xb {

class ArcadeUserProfile {
public:
    // A fresh run: no game played and a first opponent drawn.
    void Init() { GenerateNewTeam(); }
    // A city of a country drawn from the soccer catalogue, a name from the
    // whole name catalogue (locked and reserved names too), a random roster.
    void GenerateNewTeam();
    // A win counts and brings the next opponent; a loss keeps the same one.
    void OnGameEnd(bool isWin);
    int GamesPlayed() const { return Wins + Losses; }

    std::int32_t CurrentTeamIndex = 0;
    std::shared_ptr<SoccerTeam> NextTeam;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;

    template <class Archive> void serialize(Archive& ar) { ar(CurrentTeamIndex, NextTeam, Wins, Losses); }
};

} // namespace xb

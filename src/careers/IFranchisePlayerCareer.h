#pragma once
// What the league asks of the franchise-player career: the user's own player,
// his line of each game his team plays, and the close of his season.

#include "careers/PlayerGameLine.h"

namespace xb {

class MyFranchisePlayer;
class Season;
class SportsPlayer;
class SportsTeam;

class IFranchisePlayerCareer {
public:
    virtual ~IFranchisePlayerCareer() = default;
    // None while the save plays no franchise-player career.
    virtual const MyFranchisePlayer* GetPlayer() const = 0;
    // `gameStats` is none when the player has no line in the game.
    virtual void OnGameEnd(Season& season, SportsTeam& coachTeam, SportsPlayer& player,
                           PlayerGameLine gameStats) = 0;
    virtual void OnSeasonEnd(Season& /*season*/, SportsTeam& /*coachTeam*/) {}
};

} // namespace xb

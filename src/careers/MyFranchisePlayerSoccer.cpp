// The last game's line of a franchise player of soccer.

#include "careers/MyFranchisePlayer.h"

#include "sports/soccer/SoccerGameStats.h"

namespace xb {

void MyFranchisePlayer::OnGameEnd(const SoccerGameStats& gameStats) {
    LastGameStats1 = gameStats.Goals;
    LastGameStats2 = gameStats.Shots;
    LastGameStats3 = gameStats.ShotsOnTarget;
    LastGameStats4 = gameStats.Assists;
    LastGameStats5 = gameStats.Interceptions;
    OnGenericGameEnd();
}

} // namespace xb

// The last game's line of a franchise player of football.

#include "careers/MyFranchisePlayer.h"

#include "sports/football/FootballGameStats.h"

namespace xb {

void MyFranchisePlayer::OnGameEnd(const FootballGameStats& gameStats) {
    LastGameStats1 = gameStats.PassingMade;
    LastGameStats2 = gameStats.PassingAttempts;
    LastGameStats3 = gameStats.TotalYards();
    LastGameStats4 = gameStats.Touchdowns;
    OnGenericGameEnd();
}

} // namespace xb

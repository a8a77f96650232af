// The last game's line of a franchise player of basketball, football or soccer.

#include "careers/MyFranchisePlayer.h"

#include "sports/basketball/BasketGameStats.h"
#include "sports/football/FootballGameStats.h"
#include "sports/soccer/SoccerGameStats.h"

namespace xb {

// Basketball fills three fields; the fourth and fifth keep their earlier values, so a reader
// should show only the first three.
void MyFranchisePlayer::OnGameEnd(const BasketGameStats& gameStats) {
    LastGameStats1 = gameStats.PointsMade();
    LastGameStats2 = gameStats.ReboundsMade();
    LastGameStats3 = gameStats.assists;
    OnGenericGameEnd();
}

// Football fills four fields and leaves the fifth as it was.
void MyFranchisePlayer::OnGameEnd(const FootballGameStats& gameStats) {
    LastGameStats1 = gameStats.PassingMade;
    LastGameStats2 = gameStats.PassingAttempts;
    LastGameStats3 = gameStats.TotalYards();
    LastGameStats4 = gameStats.Touchdowns;
    OnGenericGameEnd();
}

// Soccer fills all five. As in the two methods above, the shared end of game comes last, and
// followers do not change.
void MyFranchisePlayer::OnGameEnd(const SoccerGameStats& gameStats) {
    LastGameStats1 = gameStats.Goals;
    LastGameStats2 = gameStats.Shots;
    LastGameStats3 = gameStats.ShotsOnTarget;
    LastGameStats4 = gameStats.Assists;
    LastGameStats5 = gameStats.Interceptions;
    OnGenericGameEnd();
}

} // namespace xb

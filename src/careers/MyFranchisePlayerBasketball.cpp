// The last game's line of a franchise player of basketball.

#include "careers/MyFranchisePlayer.h"

#include "sports/basketball/BasketGameStats.h"

namespace xb {

void MyFranchisePlayer::OnGameEnd(const BasketGameStats& gameStats) {
    LastGameStats1 = gameStats.PointsMade();
    LastGameStats2 = gameStats.ReboundsMade();
    LastGameStats3 = gameStats.assists;
    OnGenericGameEnd();
}

} // namespace xb

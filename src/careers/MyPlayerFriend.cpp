/*
 * Links a friend to a league player by id and scales his card ratings; without ratings the
 * friend's stats stay as they were.
 */
#include "careers/MyPlayerFriend.h"

#include "model/SportsPlayer.h"

namespace xb {
namespace {

// Integer division drops the fraction: 80 gives 100, and 99 gives 123.
int FriendScale(int rating) {
    return rating * 100 / 80;
}

} // namespace

void MyPlayerFriend::ImportStatsFromRealPlayer(const SportsPlayer& player) {
    PlayerId = player.Id;
    const auto ratings = player.GetCardRatings();
    if (!ratings) return;
    Stat1 = FriendScale((*ratings)[0]);
    Stat2 = FriendScale((*ratings)[1]);
    Stat3 = FriendScale((*ratings)[2]);
    Stat4 = FriendScale((*ratings)[3]);
}

} // namespace xb

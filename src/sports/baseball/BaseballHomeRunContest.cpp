/*
 * Plays the home-run contest by comparing random rolls with each batter's power, and builds the
 * friend's batter from his stored ratings.
 */
#include "sports/baseball/BaseballHomeRunContest.h"

#include "careers/MyPlayerFriend.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballRatingHelper.h"

namespace xb {

bool BaseballHomeRunContest::IsHomeRun(int powerRating) {
    // A power of 81 is halved to 40, so a roll of 39 is a home run and a roll of 40 is not.
    return RandomExtension::RollD100() < powerRating / 2;
}

HomeRunContestResult BaseballHomeRunContest::Play(const BaseballBatter& player,
                                                  const BaseballBatter& friendBatter) {
    const int playerPower = BaseballRatingHelper::GetPowerRating(player);
    const int friendPower = BaseballRatingHelper::GetPowerRating(friendBatter);
    HomeRunContestResult result;
    for (int round = 0; round < ROUNDS; ++round) {
        if (IsHomeRun(playerPower)) ++result.playerHomeRuns;
        if (IsHomeRun(friendPower)) ++result.friendHomeRuns;
    }
    // A tie at 8 becomes 9 to 8 or 8 to 9, so isPlayerWinner has a clear answer. A tie at 21 gives
    // one side 22, one more than the number of rounds.
    if (result.playerHomeRuns == result.friendHomeRuns)
        ++(RandomExtension::GetRandomBool() ? result.playerHomeRuns : result.friendHomeRuns);
    return result;
}

std::shared_ptr<BaseballBatter>
BaseballHomeRunContest::MakeFriendBatter(const MyPlayerFriend& myPlayerFriend) {
    auto batter = BaseballPlayerGenerator::GenerateBatter(myPlayerFriend.Name, "OF",
                                                          SportsPlayer::PLAYER_LEVEL_ALL_STAR, 0);
    batter->UpdateFromFranchisePlayer(myPlayerFriend.Stat1, myPlayerFriend.Stat2, myPlayerFriend.Stat3,
                                      myPlayerFriend.Stat4, myPlayerFriend.Stat5);
    return batter;
}

} // namespace xb

// The last game's line of a franchise player of baseball.

#include "careers/MyFranchisePlayer.h"

#include "baseball/BaseballGameStats.h"

namespace xb {
namespace {

constexpr int FOLLOWERS_PER_GAME_SCORE_POINT = 10;

} // namespace

// The five fields change meaning with the role: the first holds at-bats for a batter but innings
// for a pitcher.
void MyFranchisePlayer::OnGameEnd(const BaseballGameStats& gameStats, bool isBatter) {
    if (isBatter) {
        LastGameStats1 = gameStats.AtBat;
        LastGameStats2 = gameStats.Hits;
        LastGameStats3 = gameStats.Hr;
        LastGameStats4 = gameStats.Steals;
        LastGameStats5 = gameStats.Walks;
        // A game score of 40 adds 400 followers.
        FollowersCount += FOLLOWERS_PER_GAME_SCORE_POINT * gameStats.GetBatterGamescore();
    } else {
        // A pitcher who did not pitch keeps the line of his previous outing and gains no
        // followers, yet is still marked for pitch training.
        if (gameStats.InningsAsNumber > 0) {
            LastGameStats1 = gameStats.InningsAsNumber;
            LastGameStats2 = gameStats.Hits;
            LastGameStats3 = gameStats.Runs;
            LastGameStats4 = gameStats.Walks;
            LastGameStats5 = gameStats.Strikeouts;
            FollowersCount += FOLLOWERS_PER_GAME_SCORE_POINT * gameStats.GetPitcherGamescore();
        }
        HasToPitchTrain = true;
    }
    OnGenericGameEnd();
}

} // namespace xb

#pragma once
// The home-run contest the franchise player plays against a friend: 21
// rounds, the player swinging first, a swing clearing the fence when a d100
// roll is below half the swinger's power. It never ends level: a coin flip
// gives one side the deciding home run.

#include <memory>

namespace xb {

class BaseballBatter;
struct MyPlayerFriend;

struct HomeRunContestResult {
    int playerHomeRuns = 0;
    int friendHomeRuns = 0;
    bool isPlayerWinner() const { return playerHomeRuns > friendHomeRuns; }
};

class BaseballHomeRunContest {
public:
    static constexpr int ROUNDS = 21;

    // Half the power by integer division: a power of 3 or less never hits,
    // one of 202 or more always does.
    static bool IsHomeRun(int powerRating);
    static HomeRunContestResult Play(const BaseballBatter& player, const BaseballBatter& friendBatter);
    // The friend as an outfielder of the top level with his five ratings.
    static std::shared_ptr<BaseballBatter> MakeFriendBatter(const MyPlayerFriend& myPlayerFriend);
};

} // namespace xb

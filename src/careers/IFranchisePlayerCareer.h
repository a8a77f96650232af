#pragma once
// What the league asks of the franchise-player career: the user's own player,
// and his line of each game his team plays.

namespace xb {

class BaseballGameStats;
class BaseballPlayer;
class BaseballSeason;
class BaseballTeam;
class MyFranchisePlayer;

class IFranchisePlayerCareer {
public:
    virtual ~IFranchisePlayerCareer() = default;
    // None while the save plays no franchise-player career.
    virtual const MyFranchisePlayer* GetPlayer() const = 0;
    virtual void OnGameEnd(BaseballSeason& season, BaseballTeam& coachTeam, BaseballPlayer& player,
                           const BaseballGameStats& gameStats) = 0;
};

} // namespace xb

#pragma once
// A player sent down to the user's farm team or recalled to the club, each
// stored with the season in one commit of the slot, so that a kill at any
// moment leaves him on exactly one of the two rosters.

#include <future>
#include <memory>

namespace xb {

class BaseballMinorTeam;
class BaseballPlayer;
class BaseballTeam;
class IPersonaEngine;

class BaseballFarmMoves {
public:
    // The feed, when there is one, tells of a veteran sent down, in the same commit.
    static void SendDown(BaseballMinorTeam& farm, BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player,
                         IPersonaEngine* feed);
    // Written in the background; fails with the save's exception.
    static std::shared_future<void> Recall(BaseballMinorTeam& farm, BaseballTeam& team,
                                           const std::shared_ptr<BaseballPlayer>& player);
};

} // namespace xb

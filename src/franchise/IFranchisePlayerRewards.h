#pragma once
// The franchise-player career as a story event's rewards reach it: the
// user's own player for a nickname, his franchise points and his friends.
// The career engine implements it; whoever applies the rewards hands it over
// where the sport's rules give the franchise player event rewards.

#include <memory>
#include <string>

namespace xb {

class Season;
class SportsPlayer;

class IFranchisePlayerRewards {
public:
    virtual ~IFranchisePlayerRewards() = default;
    // The user's own player in the season; null when he has none.
    virtual std::shared_ptr<SportsPlayer> GetPlayerFromSeason(Season& season) = 0;
    virtual void AddFranchisePoints(int bonus) = 0;
    virtual void AddFriend(const std::string& friendId) = 0;
};

} // namespace xb

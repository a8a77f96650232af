#pragma once
// Puts a paid event player into the save's team. The purchase is written down
// in the slot first and crossed out in the same commit that stores the new
// player, so a player the save could not take waits in the slot for the next
// try instead of being lost with the coins paid for him.

#include "model/MpEventPlayer.h"
#include "online/PendingEventPlayers.h"

#include <memory>
#include <vector>

namespace xb {

class BaseballPlayer;
class BaseballSeason;
class BaseballTeam;

class EventPlayerGrants {
public:
    // The new player; null when he stays pending (logged), as he does without a season or a team.
    static std::shared_ptr<BaseballPlayer> Grant(const std::shared_ptr<BaseballSeason>& season,
                                                 BaseballTeam* team, const MpEventPlayer& player);
    // Creates every pending player it can; those who joined, in order.
    static std::vector<MpEventPlayer> GrantPending(const std::shared_ptr<BaseballSeason>& season,
                                                   BaseballTeam* team);
    // What the current slot holds; empty without a slot or a record.
    static PendingEventPlayers Pending();

private:
    // Creates the player at `index` and, on success, removes him from `pending`.
    static std::shared_ptr<BaseballPlayer> Fulfil(const std::shared_ptr<BaseballSeason>& season,
                                                  BaseballTeam* team, PendingEventPlayers& pending,
                                                  std::size_t index);
};

} // namespace xb

#pragma once
// The team and player a player-card record names: a free agent, a player of
// the user's minor team, a hall-of-famer or a player of a league team.

#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballTeam.h"

#include <memory>

namespace xb {

class BaseballSeason;
struct PlayerDetailsArgs;

struct PlayerRecord {
    std::shared_ptr<BaseballTeam> Team;
    std::shared_ptr<BaseballPlayer> Player;
};

class PlayerRecordLookup {
public:
    // Either may be null when the record is stale.
    static PlayerRecord Find(BaseballSeason& season, const PlayerDetailsArgs& args);
};

} // namespace xb

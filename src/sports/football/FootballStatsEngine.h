#pragma once
// The football league's season leaders: the first player with the highest
// positive figure, or none.

#include <memory>
#include <vector>

namespace xb {

class SportsPlayer;
class FootballPlayer;

class FootballStatsEngine {
public:
    using Players = std::vector<std::shared_ptr<SportsPlayer>>;

    static std::shared_ptr<FootballPlayer> GetMostPassingYardsPlayer(const Players& players);
    static std::shared_ptr<FootballPlayer> GetMostReceivingYardsPlayer(const Players& players);
    static std::shared_ptr<FootballPlayer> GetMostRunningYardsPlayer(const Players& players);
};

} // namespace xb

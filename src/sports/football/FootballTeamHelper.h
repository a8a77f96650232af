#pragma once
// Sorts a football roster into its playing order: offence, defence, special
// team; on each side the starters by position code, then the bench by rating.

#include "sports/football/FootballPlayer.h"

#include <memory>
#include <vector>

namespace xb {

class FootballTeam;

class FootballTeamHelper {
public:
    using Players = std::vector<std::shared_ptr<FootballPlayer>>;

    static void OrganizeTeam(FootballTeam& team);
    // Each takes its side sorted best first and returns it in playing order.
    static Players ReorganizeOffense(const Players& offense);
    static Players OrganizeDefenseTeam(const Players& defense);
    static Players OrganizeSpecialTeam(const Players& specialTeam);
};

} // namespace xb

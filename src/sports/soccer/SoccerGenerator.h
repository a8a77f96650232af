#pragma once
// New random soccer players from a last-name catalogue and the badge
// catalogue. League generation is built on it.

#include "sports/soccer/SoccerPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class SoccerBadges;

class SoccerGenerator {
public:
    SoccerGenerator(const std::vector<std::string>& listLastNames, const SoccerBadges* badges)
        : lastNames(listLastNames), badges(badges) {}
    // The hub's last names and the packaged badges.
    static SoccerGenerator FromHub();

    // `count` new players off the pitch, in creation order; one in six or so a
    // goalkeeper, the rest spread over the three outfield lines.
    std::vector<std::shared_ptr<SoccerPlayer>> GenerateListPlayers(int count, int level, bool isWomen) const;

private:
    const std::vector<std::string>& lastNames;
    const SoccerBadges* badges;
};

} // namespace xb

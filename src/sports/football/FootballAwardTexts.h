#pragma once
// What the football honours write once they are voted: the all-star game,
// team-of-the-year and position-players articles, the feed post and the
// letters linked to them. Any engine may be absent: what needs it is left out.

#include "sports/football/FootballAwarder.h"

namespace xb {

class FootballPostmanEngine;
class FootballQuilloEngine;
class IPersonaEngine;

struct FootballAwardEngines {
    IPersonaEngine* feed = nullptr;
    FootballQuilloEngine* magazine = nullptr;
    FootballPostmanEngine* mail = nullptr;
};

class FootballAwardTexts {
public:
    static constexpr int ALL_STAR_POST_PRIORITY = 10;

    // Nothing when a side has no player. The coaches are those of the two
    // best records, whatever their conference.
    static void WriteAllStarGame(const FootballSeason& season, const FootballAwarder::Players& west,
                                 const FootballAwarder::Players& east, const FootballAwardEngines& engines);
    // Nothing for an empty team.
    static void WriteTeamOfYear(const FootballSeason& season, const FootballAwarder::Players& players,
                                bool isOffense, const FootballAwardEngines& engines);
    // Written even without a winner.
    static void WritePositionPlayersOfYear(const FootballSeason& season, const FootballAwarder::Players& players,
                                           const FootballAwardEngines& engines);
};

} // namespace xb

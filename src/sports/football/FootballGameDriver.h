#pragma once
// Plays a football game to its end as the day end does: before every snap the
// team with the ball calls both the offensive and the defensive play.

namespace xb {

class FootballGame;
class FootballGameStrategies;
class IFootballOnFieldPersonaEngine;

class FootballGameDriver {
public:
    // A game still going after this many snaps is given up on.
    static constexpr int MAX_SNAPS = 600;

    // Returns the snaps played; a game given up on ends 3-0.
    static int PlayToEnd(FootballGame& game, const FootballGameStrategies& catalogue,
                         IFootballOnFieldPersonaEngine& personaEngine);
};

} // namespace xb

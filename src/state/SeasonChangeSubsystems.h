#pragma once
// The other subsystems' season ends, run in the same order by every sport's
// season change once its own league has turned: the stadium's new season,
// the scouting staff's season end and, in franchise-player mode, the player's
// own. A missing engine is logged and skipped.

namespace xb {

class IPostmanEngine;
class PlayerProfile;
class Season;
class SportsTeam;

class SeasonChangeSubsystems {
public:
    static void Run(Season& season, SportsTeam& coachTeam, const PlayerProfile& profile,
                    IPostmanEngine* mail);
};

} // namespace xb

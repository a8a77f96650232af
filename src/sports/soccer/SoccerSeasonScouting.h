#pragma once
// The soccer season's international scouting. Its window opens earlier than
// baseball's, on day 20 of the regular season, and every day's end within it
// is a scouting day for soccer prospects.

#include <memory>

namespace xb {

class IPostmanEngine;
class IInternationalScouting;
class Season;
class SoccerPlayer;
class SportsTeam;
struct Continent;

class SoccerSeasonScouting {
public:
    static constexpr int FIRST_SCOUTING_DAY = 20;

    // Not in the preseason, the off-season, the playoffs or the college mode,
    // and from the first scouting day on.
    static bool IsInternationalScoutingOpen(const Season& season);
    // The scouting step of the soccer day's end, after its awards: one scouting
    // day while the window is open. Without the user's club there is nobody to
    // scout for.
    static void FinishCurrentGameDay(const Season& season, SportsTeam* coachTeam,
                                     IPostmanEngine* postmanEngine, IInternationalScouting& scouting);
    // A soccer prospect of the continent, as soccer's registration hands it to the scouts.
    static std::shared_ptr<SoccerPlayer> GenerateNewProspect(const Continent& continent);
};

} // namespace xb

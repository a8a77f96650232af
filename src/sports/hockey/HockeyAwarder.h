#pragma once
// The hockey league's honours: players of the week and month, the two
// conferences' all-stars with their game's article, the MVP and his three
// runners-up, the rookie and the goalie of the year, the four statistics
// titles and the coach of the year. Every vote sorts its candidates once,
// stably and from high to low, over the league's players in club and roster
// order, so ties go to the player met first. A vote without candidates
// changes nothing.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BasePersonaEngine;
class HockeyPlayer;
class HockeySeason;
class IPostmanEngine;
class IQuilloEngine;
class PlayerProfile;

class HockeyAwarder {
public:
    using Players = std::vector<std::shared_ptr<HockeyPlayer>>;

    static constexpr std::size_t ALL_STARS_PER_CONFERENCE = 18;
    static constexpr int ALL_STAR_MIN_GAMES = 33;
    static constexpr std::size_t MVP_CANDIDATES = 3;
    static constexpr int STATS_TITLE_MIN_GAMES = 51;
    static constexpr int COACH_YEAR_WINS = 70;
    static constexpr int COACH_YEAR_LEAD = 10;
    static constexpr int COACH_YEAR_HALF_SEASON_WINS = 41;
    static constexpr int ALL_STAR_POST_PRIORITY = 10;

    // Every player's best game score since the last vote goes back to 0.
    static void VoteForPlayersOfWeek(HockeySeason& season, BasePersonaEngine* feed, const std::string& playerTeamId,
                                     IPostmanEngine* mail);
    // Among the players with at least half the days' games.
    static void VoteForPlayerOfMonth(HockeySeason& season, BasePersonaEngine* feed, IPostmanEngine* mail);
    // Throws std::logic_error with fewer than two standings records.
    static void VoteForCoachOfTheYear(HockeySeason& season, const PlayerProfile& profile, IPostmanEngine* mail);
    static double CoachOfTheYearScore(const HockeySeason& season, const std::string& teamId, int secondBestWins);
    // The 18 best of each conference with 33 games or more, and its best goalie
    // when none is among them. Returns West, then East.
    static std::vector<Players> VoteForAllStarPlayers(HockeySeason& season, BasePersonaEngine* feed,
                                                      IQuilloEngine* magazine, IPostmanEngine* mail);
    static void VoteForMvpPlayer(HockeySeason& season, BasePersonaEngine* feed, const std::string& playerTeamId,
                                 IPostmanEngine* mail);
    static void VoteForRookieOfYear(HockeySeason& season, BasePersonaEngine* feed, IPostmanEngine* mail);
    static void VoteForGoalOfYear(HockeySeason& season);
    // Goals, assists, points and the defender's title among the players with 51 games or more.
    static void VoteForStatsTitle(HockeySeason& season);
};

} // namespace xb

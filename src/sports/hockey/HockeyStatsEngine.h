#pragma once
// The hockey league's leader boards: who counts for a ranking, the season
// leader of a statistic, the teams ordered by a team total, a team's goalie
// save percentage, the advice grades of a team's groups and the player search.
// Only reads the season; every tie goes to league order (teams in the
// season's order, each roster in order).

#include "sports/hockey/HockeySeason.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class HockeyStatsEngine {
public:
    using PlayerList = std::vector<std::shared_ptr<HockeyPlayer>>;
    using TeamList = std::vector<std::shared_ptr<HockeyTeam>>;
    using Predicate = std::function<PlayerList(const PlayerList&)>;

    static constexpr int ADVICE_IMPORTANCE_OPTIMIZATION = 0;
    static constexpr int ADVICE_IMPORTANCE_LOW = 1;
    static constexpr int ADVICE_IMPORTANCE_HIGH = 2;
    // Before this day every player counts; from it on, half a game a day played.
    static constexpr int FILTER_FROM_DAY = 10;

    enum class HockeyStatsDisplay : std::int32_t {
        Goals = 0,
        Assists = 1,
        Points = 2,
        Blocks = 3,
        Hits = 4,
        Dps = 5,
        Saves = 6,
        SavePercentages = 7,
        GradeShooting = 8,
        GradeAssists = 9,
        GradeBlocks = 10,
        GradeDefense = 11
    };

    static PlayerList GetEligiblePlayersForRankings(const HockeySeason& season, bool shouldFilter);
    // None when nobody is eligible.
    static std::shared_ptr<HockeyPlayer> GetBestGoalsPlayer(const HockeySeason& season);
    static std::shared_ptr<HockeyPlayer> GetBestAssistsPlayer(const HockeySeason& season);
    static std::shared_ptr<HockeyPlayer> GetBestHitsPlayer(const HockeySeason& season);
    static std::shared_ptr<HockeyPlayer> GetBestBlocksPlayer(const HockeySeason& season);
    static std::shared_ptr<HockeyPlayer> GetBestSavesPercentagePlayer(const HockeySeason& season);

    static TeamList GetSortedTeamsByGoals(const HockeySeason& season);
    static TeamList GetSortedTeamsByAssists(const HockeySeason& season);
    static TeamList GetSortedTeamsByShots(const HockeySeason& season);
    static TeamList GetSortedTeamsByBlocks(const HockeySeason& season);
    static TeamList GetSortedTeamsByHits(const HockeySeason& season);
    // Teams without a defined average come last, in league order.
    static TeamList GetSortedTeamsBySaves(const HockeySeason& season);
    static TeamList GetSortedTeamsByPopularity(const HockeySeason& season);

    // None for a team without goalies or with a goalie who never faced a shot.
    static std::optional<double> GetAverageSavesPercentageInTeam(const HockeyTeam& team);
    static int GetOffenseTeamLevel(const HockeyTeam& team);
    static int GetDefenseTeamLevel(const HockeyTeam& team);
    static int GetGoalieTeamLevel(const HockeyTeam& team);
    // The mean of the values above 0; 0 when there is none.
    static double GetAverageOnListPlayers(const PlayerList& players,
                                          const std::function<double(const HockeyPlayer&)>& rating);
    // `playerLevel` -1 for any; the query is looked for in the lower-cased last name.
    static PlayerList GetFilteredListPlayers(HockeySeason& season, int playerLevel,
                                             const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                             const std::vector<Predicate>* listPredicates);
};

} // namespace xb

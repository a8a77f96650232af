#pragma once
// The football league's season figures, read and never changed: each club's
// totals and line and squad ratings, the clubs ranked by one figure, and the
// season leaders (the first player with the highest positive figure, or none).

#include <memory>
#include <vector>

namespace xb {

class SportsPlayer;
class FootballPlayer;
class FootballSeason;
class FootballTeam;

class FootballStatsEngine {
public:
    using Players = std::vector<std::shared_ptr<SportsPlayer>>;
    using Teams = std::vector<std::shared_ptr<FootballTeam>>;

    // Roster totals, whatever the "average" in the name says.
    static double GetTeamAveragePassingYards(const FootballTeam& team);
    static double GetTeamAverageRunningYards(const FootballTeam& team);
    static double GetTeamTotalReceivingYards(const FootballTeam& team);
    static double GetTeamSumFieldGoalsMade(const FootballTeam& team);
    // The roster's mean line rating over the players rated above 0, truncated; 0 without any.
    static double GetTeamAverageDLineRating(const FootballTeam& team);
    static double GetTeamAverageOLineRating(const FootballTeam& team);
    // The mean rating of the squad on the field, truncated; 0 for an empty squad.
    static int GetTeamOffenseSquadRating(const FootballTeam& team);
    static int GetTeamDefenseSquadRating(const FootballTeam& team);

    // Every club of the season, highest figure first, ties in season order.
    static Teams GetTeamAveragePassingRankings(const FootballSeason& season);
    static Teams GetTeamAverageRunningRankings(const FootballSeason& season);
    static Teams GetTeamAverageReceivingRankings(const FootballSeason& season);
    static Teams GetTeamFieldGoalsMadeRankings(const FootballSeason& season);
    static Teams GetTeamDLineRankings(const FootballSeason& season);
    static Teams GetTeamOLineRankings(const FootballSeason& season);
    static Teams GetTeamOffenseSquadRankings(const FootballSeason& season);
    static Teams GetTeamDefenseSquadRankings(const FootballSeason& season);
    static Teams GetSortedTeamsByPopularity(const FootballSeason& season);

    static std::shared_ptr<FootballPlayer> GetMostPassingYardsPlayer(const Players& players);
    static std::shared_ptr<FootballPlayer> GetMostReceivingYardsPlayer(const Players& players);
    static std::shared_ptr<FootballPlayer> GetMostRunningYardsPlayer(const Players& players);
    // Over every roster of the season, in club and roster order.
    static std::shared_ptr<FootballPlayer> GetMostFieldGoalsPlayer(const FootballSeason& season);
};

} // namespace xb

#pragma once
// The soccer league's leaders, its clubs ranked by a club total and the two
// all-star teams of the legends contest, read from the season. Ties go to
// league order. A goalkeeper's goals are those he let in, so the goal keys
// leave goalkeepers out or take only them.

#include "model/Pair.h"
#include "sports/soccer/SoccerSeason.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class SoccerStatsEngine {
public:
    using PlayerList = std::vector<std::shared_ptr<SoccerPlayer>>;
    using TeamList = std::vector<std::shared_ptr<SoccerTeam>>;
    using AllStar = Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<SoccerPlayer>>;
    using Predicate = std::function<PlayerList(const PlayerList&)>;

    static constexpr int FILTER_FROM_DAY = 10;
    static constexpr int YOUNG_MAX_AGE = 24;
    static constexpr std::size_t ALL_STARS_PER_LINE = 5;

    // From day 10 a ranked player needs half the days in games.
    static PlayerList GetEligiblePlayersForRankings(const SoccerSeason& season, bool shouldFilter);
    // None when nobody qualifies.
    static std::shared_ptr<SoccerPlayer> GetBestGoalsPlayer(const SoccerSeason& season);
    static std::shared_ptr<SoccerPlayer> GetBestShotPercentage(const SoccerSeason& season);
    static std::shared_ptr<SoccerPlayer> GetBestAssistsPlayer(const SoccerSeason& season);
    static std::shared_ptr<SoccerPlayer> GetBestXgPlayer(const SoccerSeason& season);
    static std::shared_ptr<SoccerPlayer> GetBestSavesPlayer(const SoccerSeason& season);

    static TeamList GetSortedTeamsByGoals(const SoccerSeason& season);
    static TeamList GetSortedTeamsByAssists(const SoccerSeason& season);
    static TeamList GetSortedTeamsByXg(const SoccerSeason& season);
    static TeamList GetSortedTeamsBySaves(const SoccerSeason& season);
    // Fewest goals let in first.
    static TeamList GetSortedTeamsByGoalsAllowed(const SoccerSeason& season);
    static TeamList GetSortedTeamsByPopularity(const SoccerSeason& season);

    // Five forwards, five midfielders, five defenders and the best goalkeeper
    // of those with half the days in games, the young (24 or less) or the
    // others, best season game score first.
    static std::vector<AllStar> GetAllStarPlayers(const SoccerSeason& season, bool forYoungPlayers);
    // The players of a level (-1 for any) whose lower-cased name holds the
    // query, of the clubs in league order or of the free agents, narrowed by
    // each predicate in turn.
    static PlayerList GetFilteredListPlayers(SoccerSeason& season, int playerLevel,
                                             const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                             const std::vector<Predicate>* listPredicates);
};

} // namespace xb

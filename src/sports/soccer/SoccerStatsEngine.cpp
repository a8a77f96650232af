/*
 * Answers ranking questions about a season without changing it. The player rankings filter the
 * league's players by games played and take the highest key. The club rankings sort a copy of the
 * club list, mostly by a sum over each roster. The all-star choice applies its own games rule and
 * sorts once, then picks by position. Nothing is cached, so each call reflects the season as it
 * stands.
 */
#include "sports/soccer/SoccerStatsEngine.h"

#include "model/PlayerSearch.h"

#include <algorithm>

namespace xb {
namespace {

using SoccerStatsPlayers = SoccerStatsEngine::PlayerList;
using TeamList = SoccerStatsEngine::TeamList;
using Position = SoccerPlayer::PositionType;

// The first of the highest key, so ties go to league order.
template <class Key> std::shared_ptr<SoccerPlayer> BestOf(const SoccerStatsPlayers& players, Key key) {
    // Only a strictly higher key replaces the leader: with 7, 9 and 9 goals the second player
    // wins. An empty list gives null, which callers must expect.
    std::shared_ptr<SoccerPlayer> best;
    for (const auto& player : players)
        if (!best || key(*player) > key(*best)) best = player;
    return best;
}

// Takes its list by value, so the caller's list keeps its players. The flag true keeps goalkeepers
// only, false keeps everyone else.
SoccerStatsPlayers Where(SoccerStatsPlayers players, bool goalkeepers) {
    std::erase_if(players, [goalkeepers](const auto& player) { return player->IsGoalie() != goalkeepers; });
    return players;
}

// High to low, or low to high when asked; equal keys keep league order.
template <class Key> TeamList SortedTeams(const SoccerSeason& season, Key key, bool lowestFirst = false) {
    // Sorting a copy leaves the league order in the season untouched. The key is worked out again
    // at each comparison, so a key that sums a roster does so many times per sort.
    TeamList teams = season.ListTeams;
    std::stable_sort(teams.begin(), teams.end(), [&key, lowestFirst](const auto& a, const auto& b) {
        return lowestFirst ? key(*a) < key(*b) : key(*a) > key(*b);
    });
    return teams;
}

// Sums the present roster, so a player who leaves takes his figures out of the club's total.
template <class Key> double RosterTotal(const SoccerTeam& team, Key key) {
    double total = 0;
    for (const auto& player : team.ListPlayers)
        total += key(*player);
    return total;
}

} // namespace

SoccerStatsPlayers SoccerStatsEngine::GetEligiblePlayersForRankings(const SoccerSeason& season,
                                                                    bool shouldFilter) {
    // Half the days, rounded down: on day 9 there is no minimum, on day 10 it is 5 games, and on
    // day 11 still 5, as 5.5 is cut.
    const int minimumGames = season.CurrentDay < FILTER_FROM_DAY ? 0 : static_cast<int>(season.CurrentDay * 0.5);
    auto players = season.GetAllListPlayers<SoccerPlayer>();
    if (minimumGames == 0 || !shouldFilter) return players;
    std::erase_if(players, [minimumGames](const auto& player) { return player->SeasonGames < minimumGames; });
    return players;
}

// Goalkeepers are taken out first, because their SeasonGoals count goals let in and could
// otherwise top the list.
std::shared_ptr<SoccerPlayer> SoccerStatsEngine::GetBestGoalsPlayer(const SoccerSeason& season) {
    return BestOf(Where(GetEligiblePlayersForRankings(season, true), false),
                  [](const SoccerPlayer& p) { return p.SeasonGoals; });
}

std::shared_ptr<SoccerPlayer> SoccerStatsEngine::GetBestShotPercentage(const SoccerSeason& season) {
    return BestOf(GetEligiblePlayersForRankings(season, true),
                  [](const SoccerPlayer& p) { return p.GetSeasonShootingPercentage(); });
}

std::shared_ptr<SoccerPlayer> SoccerStatsEngine::GetBestAssistsPlayer(const SoccerSeason& season) {
    return BestOf(GetEligiblePlayersForRankings(season, true), [](const SoccerPlayer& p) { return p.SeasonAssists; });
}

std::shared_ptr<SoccerPlayer> SoccerStatsEngine::GetBestXgPlayer(const SoccerSeason& season) {
    return BestOf(GetEligiblePlayersForRankings(season, true), [](const SoccerPlayer& p) { return p.SeasonXg; });
}

// Ranks goalkeepers by save percentage, not by the number of saves; the club ranking by saves adds
// up stops instead.
std::shared_ptr<SoccerPlayer> SoccerStatsEngine::GetBestSavesPlayer(const SoccerSeason& season) {
    return BestOf(Where(GetEligiblePlayersForRankings(season, true), true),
                  [](const SoccerPlayer& p) { return p.GetSeasonSavePercentage(); });
}

TeamList SoccerStatsEngine::GetSortedTeamsByGoals(const SoccerSeason& season) {
    return SortedTeams(season, [](const SoccerTeam& team) {
        // A goalkeeper adds 0 here, so goals let in do not count as goals scored.
        return RosterTotal(team, [](const SoccerPlayer& p) { return p.IsGoalie() ? 0 : p.SeasonGoals; });
    });
}

TeamList SoccerStatsEngine::GetSortedTeamsByAssists(const SoccerSeason& season) {
    return SortedTeams(season, [](const SoccerTeam& team) {
        return RosterTotal(team, [](const SoccerPlayer& p) { return p.SeasonAssists; });
    });
}

TeamList SoccerStatsEngine::GetSortedTeamsByXg(const SoccerSeason& season) {
    return SortedTeams(season, [](const SoccerTeam& team) {
        return RosterTotal(team, [](const SoccerPlayer& p) { return p.SeasonXg; });
    });
}

TeamList SoccerStatsEngine::GetSortedTeamsBySaves(const SoccerSeason& season) {
    return SortedTeams(season, [](const SoccerTeam& team) {
        return RosterTotal(team, [](const SoccerPlayer& p) { return p.SeasonStops; });
    });
}

TeamList SoccerStatsEngine::GetSortedTeamsByGoalsAllowed(const SoccerSeason& season) {
    return SortedTeams(
        season,
        [](const SoccerTeam& team) {
            // The mirror of the goals key: only goalkeepers count, and the lowest total comes
            // first.
            return RosterTotal(team, [](const SoccerPlayer& p) { return p.IsGoalie() ? p.SeasonGoals : 0; });
        },
        true);
}

TeamList SoccerStatsEngine::GetSortedTeamsByPopularity(const SoccerSeason& season) {
    return SortedTeams(season, [](const SoccerTeam& team) { return team.Popularity(); });
}

// Gathers everyone who qualifies, sorts them once by season game score, then fills the lines from
// that order. The result runs forwards, midfielders, defenders, goalkeeper, with at most 16
// entries; a line short of candidates simply stays shorter.
std::vector<SoccerStatsEngine::AllStar> SoccerStatsEngine::GetAllStarPlayers(const SoccerSeason& season,
                                                                             bool forYoungPlayers) {
    // Unlike the rankings, this minimum applies from the start of the season: on day 9 it already
    // asks for 4 games.
    const int minimumGames = season.CurrentDay / 2;
    std::vector<AllStar> candidates;
    // The age test is compared with the flag, so one condition serves both teams: a player of 24
    // fits only the young team, one of 25 only the other.
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->ListPlayers)
            if ((player->Age <= YOUNG_MAX_AGE) == forYoungPlayers && player->SeasonGames >= minimumGames)
                candidates.push_back({team, player});
    std::stable_sort(candidates.begin(), candidates.end(), [](const AllStar& a, const AllStar& b) {
        return a.Item2->GetSeasonGameScore() > b.Item2->GetSeasonGameScore();
    });
    std::vector<AllStar> selected;
    for (const Position line : {Position::Attack, Position::Middle, Position::Defense}) {
        std::size_t taken = 0;
        // The candidates are already sorted, so the first five of a position are its best five.
        for (const auto& candidate : candidates)
            if (candidate.Item2->Position == line && taken < ALL_STARS_PER_LINE) {
                selected.push_back(candidate);
                ++taken;
            }
    }
    // The first goalkeeper in the sorted list is the best one. Without a qualified goalkeeper the
    // team has none.
    const auto goalie = std::find_if(candidates.begin(), candidates.end(),
                                     [](const AllStar& candidate) { return candidate.Item2->IsGoalie(); });
    if (goalie != candidates.end()) selected.push_back(*goalie);
    return selected;
}

// The search itself is the shared SearchLeaguePlayers template; this only sets its season and list
// types to soccer's.
SoccerStatsEngine::PlayerList SoccerStatsEngine::GetFilteredListPlayers(SoccerSeason& season, int playerLevel,
                                                                        const std::optional<std::string>& searchQuery,
                                                                        bool isFreeAgents,
                                                                        const std::vector<Predicate>* listPredicates) {
    return SearchLeaguePlayers<SoccerSeason, SoccerStatsPlayers>(season, playerLevel, searchQuery,
                                                                 isFreeAgents, listPredicates);
}

} // namespace xb

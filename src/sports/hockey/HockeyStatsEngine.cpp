/*
 * Builds the leader boards from two templates that take a key: BestOf picks one player from the
 * eligible list, and SortedTeams orders a copy of the season's team list. The group grades average
 * player ratings through GetAverageOnListPlayers and cut the result into three bands. Nothing is
 * cached, so each call walks the rosters again and sees the current counters. The team lists hold
 * shared pointers, so a caller gets the season's own teams, not copies of them.
 */
#include "sports/hockey/HockeyStatsEngine.h"

#include <algorithm>
#include <cctype>

namespace xb {
namespace {

using HockeyStatsPlayers = HockeyStatsEngine::PlayerList;
using TeamList = HockeyStatsEngine::TeamList;

// The first of the highest key, so ties go to league order.
template <class Key> std::shared_ptr<HockeyPlayer> BestOf(const HockeyStatsPlayers& players, Key key) {
    // Null is returned only for an empty list. When everybody stands at 0, the first player is
    // still the leader, because he is taken without a comparison.
    std::shared_ptr<HockeyPlayer> best;
    for (const auto& player : players)
        if (!best || key(*player) > key(*best)) best = player;
    return best;
}

// Sorts a copy from highest to lowest and leaves the season's own order alone. The key is worked
// out again at every comparison, so it must give the same answer for a team throughout the sort;
// for roster totals each comparison adds up two rosters.
template <class Key> TeamList SortedTeams(const HockeySeason& season, Key key) {
    TeamList teams = season.ListTeams;
    std::stable_sort(teams.begin(), teams.end(), [&key](const auto& a, const auto& b) { return key(*a) > key(*b); });
    return teams;
}

// The counter is a pointer to a member, which lets one loop serve goals, assists, shots, blocks
// and hits.
template <class Counter> int RosterTotal(const HockeyTeam& team, Counter counter) {
    int total = 0;
    for (const auto& player : team.ListPlayers)
        total += (*player).*counter;
    return total;
}

std::string Lowered(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The limits belong to the better band: 69.9 is high importance, 70 and 79.9 are low, and 80 is
// optimization. A group with nobody to count averages 0 and so comes out as high.
int GradeOf(double average) {
    if (average < 70) return HockeyStatsEngine::ADVICE_IMPORTANCE_HIGH;
    if (average < 80) return HockeyStatsEngine::ADVICE_IMPORTANCE_LOW;
    return HockeyStatsEngine::ADVICE_IMPORTANCE_OPTIMIZATION;
}

int RatingGrade(const HockeyStatsPlayers& group) {
    return GradeOf(HockeyStatsEngine::GetAverageOnListPlayers(
        group, [](const HockeyPlayer& player) { return static_cast<double>(player.GetPlayerRating()); }));
}

} // namespace

HockeyStatsPlayers HockeyStatsEngine::GetEligiblePlayersForRankings(const HockeySeason& season,
                                                                    bool shouldFilter) {
    // Truncated: day 11 asks for 5 games.
    const int minimumGames = season.CurrentDay < FILTER_FROM_DAY ? 0 : static_cast<int>(season.CurrentDay * 0.5);
    auto players = season.GetAllListPlayers<HockeyPlayer>();
    // Day 9 sets no minimum and day 10 already asks for 5 games. Passing false for the filter
    // returns the whole league on any day.
    if (minimumGames == 0 || !shouldFilter) return players;
    // Reaching the minimum is enough: on day 20 a player with 10 games stays and one with 9 goes.
    // If this empties the list, the leader functions return null.
    std::erase_if(players, [minimumGames](const auto& player) { return player->SeasonGames < minimumGames; });
    return players;
}

std::shared_ptr<HockeyPlayer> HockeyStatsEngine::GetBestGoalsPlayer(const HockeySeason& season) {
    return BestOf(GetEligiblePlayersForRankings(season, true), [](const HockeyPlayer& p) { return p.SeasonGoals; });
}

std::shared_ptr<HockeyPlayer> HockeyStatsEngine::GetBestAssistsPlayer(const HockeySeason& season) {
    return BestOf(GetEligiblePlayersForRankings(season, true), [](const HockeyPlayer& p) { return p.SeasonAssists; });
}

std::shared_ptr<HockeyPlayer> HockeyStatsEngine::GetBestHitsPlayer(const HockeySeason& season) {
    return BestOf(GetEligiblePlayersForRankings(season, true), [](const HockeyPlayer& p) { return p.SeasonHits; });
}

std::shared_ptr<HockeyPlayer> HockeyStatsEngine::GetBestBlocksPlayer(const HockeySeason& season) {
    return BestOf(GetEligiblePlayersForRankings(season, true), [](const HockeyPlayer& p) { return p.SeasonBlocks; });
}

std::shared_ptr<HockeyPlayer> HockeyStatsEngine::GetBestSavesPercentagePlayer(const HockeySeason& season) {
    return BestOf(GetEligiblePlayersForRankings(season, true),
                  [](const HockeyPlayer& p) { return p.GetSeasonSavingPercentage(); });
}

TeamList HockeyStatsEngine::GetSortedTeamsByGoals(const HockeySeason& season) {
    return SortedTeams(season, [](const HockeyTeam& t) { return RosterTotal(t, &HockeyPlayer::SeasonGoals); });
}

TeamList HockeyStatsEngine::GetSortedTeamsByAssists(const HockeySeason& season) {
    return SortedTeams(season, [](const HockeyTeam& t) { return RosterTotal(t, &HockeyPlayer::SeasonAssists); });
}

TeamList HockeyStatsEngine::GetSortedTeamsByShots(const HockeySeason& season) {
    return SortedTeams(season, [](const HockeyTeam& t) { return RosterTotal(t, &HockeyPlayer::SeasonShotsOnGoal); });
}

TeamList HockeyStatsEngine::GetSortedTeamsByBlocks(const HockeySeason& season) {
    return SortedTeams(season, [](const HockeyTeam& t) { return RosterTotal(t, &HockeyPlayer::SeasonBlocks); });
}

TeamList HockeyStatsEngine::GetSortedTeamsByHits(const HockeySeason& season) {
    return SortedTeams(season, [](const HockeyTeam& t) { return RosterTotal(t, &HockeyPlayer::SeasonHits); });
}

TeamList HockeyStatsEngine::GetSortedTeamsBySaves(const HockeySeason& season) {
    // An undefined average sorts below every defined one; the sort keeps league order among them.
    return SortedTeams(season, [](const HockeyTeam& t) { return GetAverageSavesPercentageInTeam(t); });
}

TeamList HockeyStatsEngine::GetSortedTeamsByPopularity(const HockeySeason& season) {
    return SortedTeams(season, [](const HockeyTeam& t) { return t.Popularity(); });
}

// Averages the goalies' percentages without weighing them by shots: goalies at 90 and 80 give 85,
// however many shots each one faced.
std::optional<double> HockeyStatsEngine::GetAverageSavesPercentageInTeam(const HockeyTeam& team) {
    const auto goalies = team.GetGoaliePlayers();
    if (goalies.empty()) return std::nullopt;
    double total = 0;
    for (const auto& goalie : goalies) {
        // A single goalie without shots leaves the whole team undefined, even when the others have
        // a percentage, and GetSortedTeamsBySaves then puts the team last.
        if (goalie->GoalieShotsAgainst() == 0) return std::nullopt;
        total += goalie->GetSavingPercentageForGoalie();
    }
    return total / static_cast<double>(goalies.size());
}

int HockeyStatsEngine::GetOffenseTeamLevel(const HockeyTeam& team) {
    return RatingGrade(team.GetOffensePlayers());
}

int HockeyStatsEngine::GetDefenseTeamLevel(const HockeyTeam& team) {
    return RatingGrade(team.GetDefensePlayers());
}

int HockeyStatsEngine::GetGoalieTeamLevel(const HockeyTeam& team) {
    return RatingGrade(team.GetGoaliePlayers());
}

double HockeyStatsEngine::GetAverageOnListPlayers(const HockeyStatsPlayers& players,
                                                  const std::function<double(const HockeyPlayer&)>& rating) {
    double total = 0;
    int counted = 0;
    for (const auto& player : players) {
        const double value = rating(*player);
        // Values of 0 or less are left out of both the sum and the count, so 80, 0 and 60 average
        // 70 rather than about 47.
        if (value <= 0) continue;
        total += value;
        ++counted;
    }
    // The test avoids a division by zero when the list is empty or every value was skipped.
    return counted == 0 ? 0 : total / counted;
}

HockeyStatsPlayers HockeyStatsEngine::GetFilteredListPlayers(HockeySeason& season, int playerLevel,
                                                             const std::optional<std::string>& searchQuery,
                                                             bool isFreeAgents,
                                                             const std::vector<Predicate>* listPredicates) {
    // Both conditions must hold. Only the name is lowered here, so the caller must pass the query
    // in lower case: "smi" finds Smith and "Smi" does not. No query, or an empty one, matches
    // every name.
    const auto matches = [&](const HockeyPlayer& player) {
        if (playerLevel != -1 && player.PlayerLevel != playerLevel) return false;
        return !searchQuery || Lowered(player.Name).find(*searchQuery) != std::string::npos;
    };
    HockeyStatsPlayers players;
    const auto collect = [&](const HockeyTeam& team) {
        for (const auto& player : team.ListPlayers)
            if (matches(*player)) players.push_back(player);
    };
    // The two sources exclude each other: a free agent search never looks at the clubs, and a club
    // search never looks at the free agents.
    if (isFreeAgents)
        collect(*season.GetFreeAgentsTeam());
    else
        for (const auto& team : season.ListTeams)
            collect(*team);
    // The predicates form a chain: each takes the list the one before it returned and may shorten
    // or reorder it, so their order can change the result.
    if (listPredicates)
        for (const auto& predicate : *listPredicates)
            players = predicate(players);
    return players;
}

} // namespace xb

/*
 * Computes club figures from the rosters and reuses them as sort keys for the rankings. Three
 * small templates carry the work: one sums a counter, one averages positive line ratings and one
 * orders the clubs by any figure; the season leaders go through a fourth that picks a single
 * player. Nothing is cached, so each call reads the rosters as they stand at that moment.
 */
#include "sports/football/FootballStatsEngine.h"

#include "model/ListExtensions.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballRatingHelper.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballTeam.h"

#include <algorithm>
#include <utility>

namespace xb {
namespace {

// A null entry or a player of another sport counts as 0, so he can't lead. With figures 0, 120 and
// 120 the second player is returned; when nobody is above 0 the result is null, which callers have
// to expect.
template <class Counter>
std::shared_ptr<FootballPlayer> FootballLeader(const FootballStatsEngine::Players& players, Counter counter) {
    return std::dynamic_pointer_cast<FootballPlayer>(
        ListExtensions::MaxByOrDefault(players, [&counter](const std::shared_ptr<SportsPlayer>& player) {
            const auto* football = dynamic_cast<const FootballPlayer*>(player.get());
            return football ? counter(*football) : 0;
        }));
}

// Null roster entries are skipped, and an empty roster gives 0.
template <class Counter> double RosterTotal(const FootballTeam& team, Counter counter) {
    double total = 0;
    for (const auto& player : team.GetListPlayers())
        if (player) total += counter(*player);
    return total;
}

// Players rated 0 or less, and null entries, count neither in the sum nor in the divisor, so they
// don't drag the mean down. Ratings 70, 0, 75 and 76 give 221 / 3, which is 73.
template <class Rating> double PositiveLineMean(const FootballTeam& team, Rating rating) {
    int sum = 0;
    int count = 0;
    for (const auto& player : team.GetListPlayers()) {
        const int value = player ? rating(*player) : 0;
        if (value <= 0) continue;
        sum += value;
        ++count;
    }
    // The division is done in integers before the cast, so the double returned is always a whole
    // number.
    return count > 0 ? static_cast<double>(sum / count) : 0.0;
}

// Here every squad member counts, even one rated 0. Ratings 80, 75 and 78 give 233 / 3, which is
// 77.
int SquadMean(const FootballTeam::Players& squad) {
    int sum = 0;
    for (const auto& player : squad) sum += player->GetPlayerRating();
    // The size is cast to int so that the division stays signed, and the empty test keeps it from
    // dividing by zero.
    return squad.empty() ? 0 : sum / static_cast<int>(squad.size());
}

// Works out each club's figure once, before sorting, so the comparison never walks a roster again.
// Integer figures are widened to double, which holds every int exactly, so no order is lost.
template <class Figure> FootballStatsEngine::Teams RankedTeams(const FootballSeason& season, Figure figure) {
    std::vector<std::pair<double, std::shared_ptr<FootballTeam>>> scored;
    for (const auto& team : season.GetFootballTeams()) scored.emplace_back(static_cast<double>(figure(*team)), team);
    // The sort must be stable for ties to keep season order: figures 10, 30 and 10 rank the second
    // club first, then the first, then the third.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    FootballStatsEngine::Teams ranked;
    // The pointers are moved out of the scored list, which is dropped right after, so no reference
    // counts are touched.
    for (auto& [value, team] : scored) ranked.push_back(std::move(team));
    return ranked;
}

} // namespace

double FootballStatsEngine::GetTeamAveragePassingYards(const FootballTeam& team) {
    return RosterTotal(team, [](const FootballPlayer& player) { return player.seasonPassingTotalYards; });
}

double FootballStatsEngine::GetTeamAverageRunningYards(const FootballTeam& team) {
    return RosterTotal(team, [](const FootballPlayer& player) { return player.seasonRushingYards; });
}

double FootballStatsEngine::GetTeamTotalReceivingYards(const FootballTeam& team) {
    return RosterTotal(team, [](const FootballPlayer& player) { return player.seasonReceivingYards; });
}

double FootballStatsEngine::GetTeamSumFieldGoalsMade(const FootballTeam& team) {
    return RosterTotal(team, [](const FootballPlayer& player) { return player.seasonFgMade; });
}

// Who belongs to the line is decided by the rating alone: a player for whom the helper gives 0 or
// less is left out.
double FootballStatsEngine::GetTeamAverageDLineRating(const FootballTeam& team) {
    return PositiveLineMean(team, [](const FootballPlayer& player) { return FootballRatingHelper::getDefenseRating(player); });
}

double FootballStatsEngine::GetTeamAverageOLineRating(const FootballTeam& team) {
    return PositiveLineMean(team, [](const FootballPlayer& player) { return FootballRatingHelper::getOffenseRating(player); });
}

int FootballStatsEngine::GetTeamOffenseSquadRating(const FootballTeam& team) {
    return SquadMean(team.GetListPlayersOnOffense(true));
}

int FootballStatsEngine::GetTeamDefenseSquadRating(const FootballTeam& team) {
    return SquadMean(team.GetListPlayersOnDefense(true));
}

FootballStatsEngine::Teams FootballStatsEngine::GetTeamAveragePassingRankings(const FootballSeason& season) {
    return RankedTeams(season, GetTeamAveragePassingYards);
}

FootballStatsEngine::Teams FootballStatsEngine::GetTeamAverageRunningRankings(const FootballSeason& season) {
    return RankedTeams(season, GetTeamAverageRunningYards);
}

FootballStatsEngine::Teams FootballStatsEngine::GetTeamAverageReceivingRankings(const FootballSeason& season) {
    return RankedTeams(season, GetTeamTotalReceivingYards);
}

FootballStatsEngine::Teams FootballStatsEngine::GetTeamFieldGoalsMadeRankings(const FootballSeason& season) {
    return RankedTeams(season, GetTeamSumFieldGoalsMade);
}

// As the means are truncated, close clubs can tie: 73.7 and 73.3 both count as 73 and stay in
// season order.
FootballStatsEngine::Teams FootballStatsEngine::GetTeamDLineRankings(const FootballSeason& season) {
    return RankedTeams(season, GetTeamAverageDLineRating);
}

FootballStatsEngine::Teams FootballStatsEngine::GetTeamOLineRankings(const FootballSeason& season) {
    return RankedTeams(season, GetTeamAverageOLineRating);
}

FootballStatsEngine::Teams FootballStatsEngine::GetTeamOffenseSquadRankings(const FootballSeason& season) {
    return RankedTeams(season, GetTeamOffenseSquadRating);
}

FootballStatsEngine::Teams FootballStatsEngine::GetTeamDefenseSquadRankings(const FootballSeason& season) {
    return RankedTeams(season, GetTeamDefenseSquadRating);
}

FootballStatsEngine::Teams FootballStatsEngine::GetSortedTeamsByPopularity(const FootballSeason& season) {
    return RankedTeams(season, [](const FootballTeam& team) { return team.Popularity(); });
}

std::shared_ptr<FootballPlayer> FootballStatsEngine::GetMostPassingYardsPlayer(const Players& players) {
    return FootballLeader(players, [](const FootballPlayer& player) { return player.seasonPassingTotalYards; });
}

std::shared_ptr<FootballPlayer> FootballStatsEngine::GetMostReceivingYardsPlayer(const Players& players) {
    return FootballLeader(players, [](const FootballPlayer& player) { return player.seasonReceivingYards; });
}

std::shared_ptr<FootballPlayer> FootballStatsEngine::GetMostRunningYardsPlayer(const Players& players) {
    return FootballLeader(players, [](const FootballPlayer& player) { return player.seasonRushingYards; });
}

// Joins all rosters into one list first, because the leader is sought in a single pass; the
// joining order settles ties, so the earlier club's player wins.
std::shared_ptr<FootballPlayer> FootballStatsEngine::GetMostFieldGoalsPlayer(const FootballSeason& season) {
    Players everyone;
    for (const auto& team : season.GetFootballTeams())
        everyone.insert(everyone.end(), team->GetListPlayers().begin(), team->GetListPlayers().end());
    return FootballLeader(everyone, [](const FootballPlayer& player) { return player.seasonFgMade; });
}

} // namespace xb

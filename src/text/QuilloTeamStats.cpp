#include "text/QuilloTeamStats.h"

#include <algorithm>

namespace xb {

QuilloTeamStats::QuilloTeamStats(int wins, int loses, int rank, int gb, int lead,
                                 std::shared_ptr<SportsTeam> firstRankedTeam, int playoffsWins,
                                 int playoffsLoses)
    : wins(wins), loses(loses), PlayoffsWins(playoffsWins), PlayoffsLoses(playoffsLoses), rank(rank), gb(gb),
      lead(lead), firstRankedTeam(std::move(firstRankedTeam)) {}

QuilloTeamStats QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(
    const std::vector<std::shared_ptr<SportsTeam>>& listTeams,
    const std::vector<std::shared_ptr<SportsTeamStats>>& listTeamStats,
    const std::shared_ptr<SportsTeam>& selectedTeam, const SportsTeamStats& selectedTeamStats) {
    const auto statsOf = [&](const SportsTeam& team) -> SportsTeamStats {
        for (const auto& stats : listTeamStats) {
            if (stats && stats->TeamId == team.Id) return *stats;
        }
        return SportsTeamStats(team.Id);
    };
    struct Entry {
        std::shared_ptr<SportsTeam> team;
        SportsTeamStats stats;
    };
    std::vector<Entry> division;
    bool hasSelected = false;
    for (const auto& team : listTeams) {
        if (!team || team->Conference != selectedTeam->Conference) continue;
        hasSelected = hasSelected || team->Id == selectedTeam->Id;
        division.push_back({team, statsOf(*team)});
    }
    if (!hasSelected) division.push_back({selectedTeam, selectedTeamStats});
    std::stable_sort(division.begin(), division.end(), [](const Entry& a, const Entry& b) {
        return a.stats.Percentage() > b.stats.Percentage();
    });

    const auto selected = std::find_if(division.begin(), division.end(), [&](const Entry& entry) {
        return entry.team->Id == selectedTeam->Id;
    });
    const int rank = static_cast<int>(selected - division.begin()) + 1;
    const Entry& leader = division.front();
    int gb = 0;
    int lead = 0;
    if (rank > 1) {
        gb = (leader.stats.Wins + selectedTeamStats.Loses - selectedTeamStats.Wins - leader.stats.Loses) / 2;
    } else if (division.size() > 1) {
        const SportsTeamStats& second = division[1].stats;
        lead = (selectedTeamStats.Wins + second.Loses - second.Wins - selectedTeamStats.Loses) / 2;
    }
    return QuilloTeamStats(selectedTeamStats.Wins, selectedTeamStats.Loses, rank, gb, lead, leader.team,
                           selectedTeamStats.PlayoffsWins, selectedTeamStats.PlayoffsLoses);
}

} // namespace xb

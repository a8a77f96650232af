/*
 * Places one team within its division and works out what a recap may state about the race. The
 * division is gathered and sorted by win percentage, and rank, games behind and lead are read off
 * that order. The claims about the day are then tested against the rivals with exact whole-number
 * win shares, because being listed first can also mean being tied.
 */
#include "text/QuilloTeamStats.h"

#include <algorithm>

namespace xb {

QuilloTeamStats::QuilloTeamStats(int wins, int loses, int rank, int gb, int lead,
                                 std::shared_ptr<SportsTeam> firstRankedTeam, int playoffsWins,
                                 int playoffsLoses)
    : wins(wins), loses(loses), PlayoffsWins(playoffsWins), PlayoffsLoses(playoffsLoses), rank(rank), gb(gb),
      lead(lead), firstRankedTeam(std::move(firstRankedTeam)) {}

namespace {

// Win shares compared without division: wins over games, 0 before any game.
bool IsShareAbove(int wins, int losses, int otherWins, int otherLosses) {
    // Widened before adding and multiplying, so large records cannot overflow an int.
    const long long games = static_cast<long long>(wins) + losses;
    const long long otherGames = static_cast<long long>(otherWins) + otherLosses;
    if (games <= 0) return false;
    // A rival without games has a share of 0, so one win is enough to be above it, and a 0-3 team
    // is level with it.
    if (otherGames <= 0) return wins > 0;
    // Cross-multiplied: 3-1 against 5-2 compares 3 * 7 = 21 with 5 * 4 = 20, so 3-1 is above.
    // Equal shares give false.
    return static_cast<long long>(wins) * otherGames > static_cast<long long>(otherWins) * games;
}

} // namespace

int QuilloTeamStats::HalfGamesAhead(const SportsTeamStats& ahead, const SportsTeamStats& behind) {
    // A 10-5 team against an 8-6 one gives 2 + 1 = 3 half games, a game and a half.
    return (ahead.Wins - behind.Wins) + (behind.Loses - ahead.Loses);
}

QuilloTeamStats QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(
    const std::vector<std::shared_ptr<SportsTeam>>& listTeams,
    const std::vector<std::shared_ptr<SportsTeamStats>>& listTeamStats,
    const std::shared_ptr<SportsTeam>& selectedTeam, const SportsTeamStats& selectedTeamStats,
    const std::map<std::string, int>& gamesLeftToday, int resultToday) {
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
    // A selected team missing from the list joins at the end, so the stable sort puts it behind
    // teams of equal percentage. It also means the search below cannot miss and the division is
    // never empty.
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
        // Whole-number division drops the half game: a 12-5 leader and a 9-7 team give (12 + 7 - 9
        // - 5) / 2 = 2, not 2.5.
        gb = (leader.stats.Wins + selectedTeamStats.Loses - selectedTeamStats.Wins - leader.stats.Loses) / 2;
    } else if (division.size() > 1) {
        const SportsTeamStats& second = division[1].stats;
        lead = (selectedTeamStats.Wins + second.Loses - second.Wins - selectedTeamStats.Loses) / 2;
    }
    QuilloTeamStats result(selectedTeamStats.Wins, selectedTeamStats.Loses, rank, gb, lead, leader.team,
                           selectedTeamStats.PlayoffsWins, selectedTeamStats.PlayoffsLoses);

    const auto left = [&](const SportsTeam& team) {
        const auto it = gamesLeftToday.find(team.Id);
        return it == gamesLeftToday.end() ? 0 : it->second;
    };
    // First alone at the end of the day: ahead even when it loses every game
    // left and each rival wins every one.
    const auto leadsForSure = [&](const Entry& candidate) {
        // With one game left each, a 10-5 team does not lead a 9-5 rival for sure: at worst both
        // finish with 10 wins, but in 16 games against 15.
        const int worstLosses = candidate.stats.Loses + left(*candidate.team);
        return std::all_of(division.begin(), division.end(), [&](const Entry& rival) {
            if (rival.team->Id == candidate.team->Id) return true;
            const int rivalLeft = left(*rival.team);
            return IsShareAbove(candidate.stats.Wins, worstLosses, rival.stats.Wins + rivalLeft, rival.stats.Loses);
        });
    };
    const Entry& selectedEntry = *selected;
    // Takes today's game back out of the record: 10-5 after a win was 9-5 before it.
    const int winsBefore = selectedEntry.stats.Wins - (resultToday > 0 ? 1 : 0);
    const int lossesBefore = selectedEntry.stats.Loses - (resultToday < 0 ? 1 : 0);
    result.leadsForSure = leadsForSure(selectedEntry);
    // A team alone in its division has no rival to fail the test, so it counts as having led.
    result.ledBefore = std::all_of(division.begin(), division.end(), [&](const Entry& rival) {
        return rival.team->Id == selectedTeam->Id ||
               IsShareAbove(winsBefore, lossesBefore, rival.stats.Wins, rival.stats.Loses);
    });
    if (rank > 1) {
        result.halfGamesBehind = HalfGamesAhead(leader.stats, selectedEntry.stats);
        // The distance must be above zero because win share and games can disagree: a 1-0 leader
        // tops a 2-1 team but is (1 - 2) + (1 - 0) = 0 half games ahead. Neither team may have a
        // game left, or the figure could still move.
        result.isBehindSettled = result.halfGamesBehind > 0 && leadsForSure(leader) && left(*leader.team) == 0 &&
                                 left(*selectedTeam) == 0;
    }
    return result;
}

} // namespace xb

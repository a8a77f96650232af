#pragma once
// The figures of one team that a game recap prints: its record and where it
// stands in its division. Built for each recap, never stored.

#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class QuilloTeamStats {
public:
    int wins = 0;
    int loses = 0;
    int PlayoffsWins = 0;
    int PlayoffsLoses = 0;
    // 1 for the division leader.
    int rank = 0;
    // Whole games behind the leader, and ahead of the second team.
    int gb = 0;
    int lead = 0;
    std::shared_ptr<SportsTeam> firstRankedTeam;
    // What the story may say of the race once the day is over: first alone
    // whatever the day's games left do, first alone before this game, and
    // games behind the leader (counted in half games) that no game left today
    // can change.
    bool leadsForSure = false;
    bool ledBefore = false;
    bool isBehindSettled = false;
    int halfGamesBehind = 0;

    QuilloTeamStats(int wins, int loses, int rank, int gb, int lead,
                    std::shared_ptr<SportsTeam> firstRankedTeam, int playoffsWins, int playoffsLoses);

    // The figures of `selectedTeam` within the teams of its conference, ordered
    // by win share (equal shares keep the league order). A team without a
    // record counts as one that has not played. `gamesLeftToday` counts each
    // team's games of the day still to play; `resultToday` is 1 when the
    // selected team has just won, -1 when it has just lost, 0 for neither.
    static QuilloTeamStats
    GetQuilloTeamStatsFromTeamStats(const std::vector<std::shared_ptr<SportsTeam>>& listTeams,
                                    const std::vector<std::shared_ptr<SportsTeamStats>>& listTeamStats,
                                    const std::shared_ptr<SportsTeam>& selectedTeam,
                                    const SportsTeamStats& selectedTeamStats,
                                    const std::map<std::string, int>& gamesLeftToday = {}, int resultToday = 0);

    // Half games by which `ahead` leads `behind`: negative when it trails.
    static int HalfGamesAhead(const SportsTeamStats& ahead, const SportsTeamStats& behind);
};

} // namespace xb

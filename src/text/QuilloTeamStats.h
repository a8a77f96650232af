#pragma once
// The figures of one team that a game recap prints: its record and where it
// stands in its division. Built for each recap, never stored.

#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"

#include <memory>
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

    QuilloTeamStats(int wins, int loses, int rank, int gb, int lead,
                    std::shared_ptr<SportsTeam> firstRankedTeam, int playoffsWins, int playoffsLoses);

    // The figures of `selectedTeam` within the teams of its conference, ordered
    // by win share (equal shares keep the league order). A team without a
    // record counts as one that has not played.
    static QuilloTeamStats
    GetQuilloTeamStatsFromTeamStats(const std::vector<std::shared_ptr<SportsTeam>>& listTeams,
                                    const std::vector<std::shared_ptr<SportsTeamStats>>& listTeamStats,
                                    const std::shared_ptr<SportsTeam>& selectedTeam,
                                    const SportsTeamStats& selectedTeamStats);
};

} // namespace xb

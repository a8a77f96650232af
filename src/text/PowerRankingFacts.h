#pragma once
// What the table bears out of the club a power ranking puts on top, so that
// its letter says no more of it: first alone in its division once the day's
// games are over, and the league's best form over the last ten games.

#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"
#include "text/QuilloSamplePicker.h"

#include <memory>
#include <vector>

namespace xb {

class PowerRankingFacts {
public:
    // `teams` the league's clubs, `stats` their records of the season.
    static QuilloSamplePicker::Facts Of(const SportsTeam& leader,
                                        const std::vector<std::shared_ptr<SportsTeam>>& teams,
                                        const std::vector<std::shared_ptr<SportsTeamStats>>& stats);
    // Wins among the last ten results a club keeps.
    static int LastTenWins(const SportsTeam& team);
};

} // namespace xb

#pragma once
// The soccer playoffs: the sixteen best clubs of the table play single-game
// knock-out rounds, the first with the sixteenth, then three rounds drawn at
// random among the winners. A drawn game decides nothing: the pair meets
// again, same home club, on the next playoff day.

#include "franchise/LeaguePlayoffsEngine.h"
#include "sports/soccer/SoccerSeason.h"

namespace xb {

class SoccerPlayoffsEngine : public LeaguePlayoffsEngine<SoccerSeason> {
public:
    static constexpr PlayoffsFormat FORMAT{.winsPerRound = {1, 1, 1, 1},
                                           .qualifiers = PlayoffsFormat::Qualifiers::BestSixteen};

    SoccerPlayoffsEngine() : LeaguePlayoffsEngine(FORMAT) {}
};

} // namespace xb

#pragma once
// The basketball playoffs: the best eight of each conference are drawn into a
// best-of-five wildcard round inside their conference, then three
// best-of-seven rounds drawn at random among the winners. Seeds play no part
// once the qualifiers are known.

#include "franchise/LeaguePlayoffsEngine.h"
#include "sports/basketball/BasketballSeason.h"

namespace xb {

class BasketballPlayoffsEngine : public LeaguePlayoffsEngine<BasketballSeason> {
public:
    static constexpr PlayoffsFormat FORMAT{.winsPerRound = {3, 4, 4, 4},
                                           .qualifiers = PlayoffsFormat::Qualifiers::DrawnEightOfEachConference};

    BasketballPlayoffsEngine() : LeaguePlayoffsEngine(FORMAT) {}
};

} // namespace xb

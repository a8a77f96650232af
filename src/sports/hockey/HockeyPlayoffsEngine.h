#pragma once
// The hockey playoffs: the best eight of each conference play a best-of-five
// wildcard round inside their conference, then three best-of-seven rounds
// drawn at random among the winners.

#include "franchise/LeaguePlayoffsEngine.h"
#include "sports/hockey/HockeySeason.h"

namespace xb {

class HockeyPlayoffsEngine : public LeaguePlayoffsEngine<HockeySeason> {
public:
    static constexpr PlayoffsFormat FORMAT{
        .winsPerRound = {3, 4, 4, 4}, .qualifiers = PlayoffsFormat::Qualifiers::BestEightOfEachConference};

    HockeyPlayoffsEngine() : LeaguePlayoffsEngine(FORMAT) {}
};

} // namespace xb

/*
 * Picks a lineup statistic by its counter and adjusts that counter after each reported game. The
 * strategy in use is not stored: every method that needs it works it out again from the four
 * counters.
 */
#include "sports/baseball/TeamStrategyLearner.h"

#include "model/RandomExtension.h"

namespace xb {

TeamStrategyLearner::TeamStrategyLearner() {
    lineupOpsEfficiency = RandomExtension::NextInt(0, 3);
    lineupObpEfficiency = RandomExtension::NextInt(0, 3);
    lineupSlgEfficiency = RandomExtension::NextInt(0, 3);
    lineupWobaEfficiency = RandomExtension::NextInt(0, 3);
}

int TeamStrategyLearner::getLineupSortStrategy() const {
    int best = LINEUP_STRAT_OPS;
    int bestValue = lineupOpsEfficiency;
    // Strict comparisons keep the earlier strategy on a tie: counters 2, 3, 3, 1 give OBP.
    if (lineupObpEfficiency > bestValue) {
        best = LINEUP_STRAT_OBP;
        bestValue = lineupObpEfficiency;
    }
    if (lineupSlgEfficiency > bestValue) {
        best = LINEUP_STRAT_SLG;
        bestValue = lineupSlgEfficiency;
    }
    if (lineupWobaEfficiency > bestValue) best = LINEUP_STRAT_WOBA;
    return best;
}

void TeamStrategyLearner::onGameEnd(bool win) {
    const int change = win ? 1 : -1;
    // The strategy is read before the counter changes, so the result goes to the one that was
    // leading. With 3, 2, 0, 0, a loss makes 2, 2 and OPS stays, and a second loss makes 1, 2 and
    // OBP takes over. Counters have no limits and can go negative.
    switch (getLineupSortStrategy()) {
    case LINEUP_STRAT_OPS:
        lineupOpsEfficiency += change;
        break;
    case LINEUP_STRAT_OBP:
        lineupObpEfficiency += change;
        break;
    case LINEUP_STRAT_SLG:
        lineupSlgEfficiency += change;
        break;
    default:
        lineupWobaEfficiency += change;
        break;
    }
}

std::string TeamStrategyLearner::getLineupStrategyName() const {
    switch (getLineupSortStrategy()) {
    case LINEUP_STRAT_OPS:
        return "OPS";
    case LINEUP_STRAT_OBP:
        return "OBP";
    case LINEUP_STRAT_SLG:
        return "SLG";
    default:
        return "WOBA";
    }
}

} // namespace xb

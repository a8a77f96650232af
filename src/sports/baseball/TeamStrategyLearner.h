#pragma once
// Learns, by plain reinforcement, which batting statistic a computer team
// should sort its batting order by: each strategy's counter goes up with a win
// and down with a loss while it is in use, and the highest counter is used.

#include <string>

namespace xb {

class TeamStrategyLearner {
public:
    static constexpr int LINEUP_STRAT_OPS = 0;
    static constexpr int LINEUP_STRAT_OBP = 1;
    static constexpr int LINEUP_STRAT_SLG = 2;
    static constexpr int LINEUP_STRAT_WOBA = 3;

    // Each counter starts at a random 0..3, drawn in the order OPS, OBP, SLG, wOBA.
    TeamStrategyLearner();

    // Highest counter; ties go to the first of OPS, OBP, SLG, wOBA.
    int getLineupSortStrategy() const;
    void onGameEnd(bool win);
    std::string getLineupStrategyName() const;

    int lineupOpsEfficiency = 0;
    int lineupObpEfficiency = 0;
    int lineupSlgEfficiency = 0;
    int lineupWobaEfficiency = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(lineupOpsEfficiency, lineupObpEfficiency, lineupSlgEfficiency, lineupWobaEfficiency);
    }
};

} // namespace xb

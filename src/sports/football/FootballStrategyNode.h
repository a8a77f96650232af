#pragma once
// A team's memory of one play: its successes and failures overall and by the
// leverage of the situations it was called in. It stops learning at 10,000 results.

#include "sports/football/FootballStrategyContext.h"

#include <algorithm>
#include <array>
#include <cereal/types/string.hpp>
#include <string>
#include <utility>

namespace xb {

class FootballStrategyNode {
public:
    static constexpr int LOW_LEVERAGE = 0;
    static constexpr int MEDIUM_LEVERAGE = 1;
    static constexpr int HIGH_LEVERAGE = 2;
    static constexpr int MAX_RESULTS = 10000;

    FootballStrategyNode() = default;
    explicit FootballStrategyNode(std::string strategyId) : StrategyId(std::move(strategyId)) {}

    // Near the goal, second and long, third and short each add one, up to high.
    // The tests are added up rather than branched on, as the situations come in no order.
    static int getLeverageType(const FootballStrategyContext& context) {
        const int down = context.CurrentDriveNumber;
        const int toGo = context.DistanceToTenYards;
        const int leverage = static_cast<int>(context.DistanceToGoal < NEAR_GOAL_YARDS) +
                             static_cast<int>((down == SECOND_DOWN) & ((toGo == 9) | (toGo == 10))) +
                             static_cast<int>((down == THIRD_DOWN) & (toGo <= THIRD_AND_SHORT_YARDS));
        return std::min(leverage, HIGH_LEVERAGE);
    }

    // Inline, as a team's results of a game run through it one by one.
    void OnPlay(const FootballStrategyContext& context) {
        if (count >= MAX_RESULTS) return;
        ++count;
        // Both counters are added to, rather than one picked by a branch that the results' order defeats.
        const int success = static_cast<int>(context.IsSuccess);
        successesCount += success;
        failuresCount += 1 - success;
        // Picked by index rather than by branches, as the results come in no order.
        ++(this->*Counter(getLeverageType(context), context.IsSuccess));
    }
    // The mean of the success rate in the context's leverage and the overall one.
    double GetNodeRating(const FootballStrategyContext& context) const;
    // The same for every leverage at once, by leverage, as a search over many nodes needs them.
    std::array<double, HIGH_LEVERAGE + 1> GetNodeRatings() const;
    // 0 without results.
    double GetSuccessRate() const;
    bool IsCustom() const;
    std::string GetDebugKnowledge() const;

    std::string StrategyId;
    int count = 0;
    int successesCount = 0;
    int failuresCount = 0;
    int highLeveragesSuccess = 0;
    int highLeveragesFailures = 0;
    int mediumLeveragesSuccess = 0;
    int mediumLeveragesFailures = 0;
    int lowLeveragesSuccess = 0;
    int lowLeveragesFailures = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(StrategyId, count, successesCount, failuresCount, highLeveragesSuccess, highLeveragesFailures,
           mediumLeveragesSuccess, mediumLeveragesFailures, lowLeveragesSuccess, lowLeveragesFailures);
    }

private:
    static constexpr int NEAR_GOAL_YARDS = 15;
    static constexpr int SECOND_DOWN = 1;
    static constexpr int THIRD_DOWN = 2;
    static constexpr int THIRD_AND_SHORT_YARDS = 3;

    // The success or failure counter of a leverage (0..HIGH_LEVERAGE), from a constant
    // table of members, which costs no stores per result.
    static int FootballStrategyNode::*Counter(int leverage, bool success) {
        static constexpr int FootballStrategyNode::*counters[] = {
            &FootballStrategyNode::lowLeveragesFailures,    &FootballStrategyNode::lowLeveragesSuccess,
            &FootballStrategyNode::mediumLeveragesFailures, &FootballStrategyNode::mediumLeveragesSuccess,
            &FootballStrategyNode::highLeveragesFailures,   &FootballStrategyNode::highLeveragesSuccess};
        return counters[leverage * 2 + static_cast<int>(success)];
    }
};

} // namespace xb

#pragma once
// A team's memory of one play: its successes and failures overall and by the
// leverage of the situations it was called in. It stops learning at 10,000 results.

#include "sports/football/FootballStrategyContext.h"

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
    static int getLeverageType(const FootballStrategyContext& context);

    void OnPlay(const FootballStrategyContext& context);
    // The mean of the success rate in the context's leverage and the overall one.
    double GetNodeRating(const FootballStrategyContext& context) const;
    // The same for a leverage already known, as a search over many nodes has it.
    double GetNodeRatingAtLeverage(int leverage) const;
    // The same for every leverage at once, by leverage.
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
};

} // namespace xb

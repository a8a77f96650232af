/*
 * Turns a node's success and failure counters into ratings between 0 and 1, blending how a play
 * did at one leverage with how it did overall.
 */
#include "sports/football/FootballStrategyNode.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace xb {
namespace {

// The zero test avoids dividing by zero, and the cast keeps the division from truncating to whole
// numbers.
double Rate(int successes, int failures) {
    const int total = successes + failures;
    return total == 0 ? 0 : static_cast<double>(successes) / total;
}

} // namespace

double FootballStrategyNode::GetNodeRating(const FootballStrategyContext& context) const {
    return GetNodeRatings()[static_cast<std::size_t>(getLeverageType(context))];
}

// With 3 successes in 4 at high leverage and 5 in 10 overall, the high rating is (0.75 + 0.5) / 2
// = 0.625. A leverage without results adds 0, so it rates half the overall rate.
std::array<double, FootballStrategyNode::HIGH_LEVERAGE + 1> FootballStrategyNode::GetNodeRatings() const {
    const double successRate = GetSuccessRate();
    std::array<double, HIGH_LEVERAGE + 1> ratings{};
    for (int leverage = LOW_LEVERAGE; leverage <= HIGH_LEVERAGE; ++leverage)
        ratings[static_cast<std::size_t>(leverage)] =
            (Rate(this->*Counter(leverage, true), this->*Counter(leverage, false)) + successRate) / 2;
    return ratings;
}

double FootballStrategyNode::GetSuccessRate() const {
    return Rate(successesCount, failuresCount);
}

// Matches the marker anywhere in the id, in either case.
bool FootballStrategyNode::IsCustom() const {
    std::string lowered = StrategyId;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered.find("custom_") != std::string::npos;
}

std::string FootballStrategyNode::GetDebugKnowledge() const {
    std::ostringstream text;
    text << "High leverage: " << GetNodeRating({10, 3, 3, true}) << "\n"
         << "Medium leverage: " << GetNodeRating({10, 0, 1, true}) << "\n"
         << "Low leverage: " << GetNodeRating({40, 0, 1, true}) << "\n";
    return text.str();
}

} // namespace xb

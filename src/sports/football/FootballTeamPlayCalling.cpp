// A team's play call before each snap: the fourth-down kick rule, then the
// play its memory rates best for the situation, then its coaching preference,
// with chance in between.

#include "model/RandomExtension.h"
#include "sports/football/FootballGameStrategies.h"
#include "sports/football/FootballSampling.h"
#include "sports/football/FootballTeam.h"

#include <algorithm>

namespace xb {
namespace {

using Plays = std::vector<FootballGameStrategy>;

constexpr int FOURTH_DOWN = 3;
constexpr int KICK_FROM_BEYOND = 5;
constexpr int PUNT_FROM_BEYOND = 34;
constexpr int OFFENSE_TRUSTS_MEMORY_ABOVE = 69;
constexpr int OFFENSE_FOLLOWS_COACH_BELOW = 60;
constexpr int DEFENSE_TRUSTS_MEMORY_ABOVE = 49;
constexpr int DEFENSE_FOLLOWS_COACH_BELOW = 70;

const FootballGameStrategy* PlayWithId(const Plays& plays, const std::string& id) {
    const auto play = std::find_if(plays.begin(), plays.end(), [&id](const auto& p) { return p.id == id; });
    return play == plays.end() ? nullptr : &*play;
}

// Any run or pass; a list of kicks alone gives one of them rather than none.
const FootballGameStrategy* RandomNormalPlay(const Plays& plays) {
    if (const auto* play = SampleWhere(plays, [](const auto& p) { return !p.IsKick(); })) return play;
    return SampleWhere(plays, [](const auto&) { return true; });
}

} // namespace

const FootballGameStrategy*
FootballTeam::GetOffensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                   const std::vector<FootballGameStrategy>& listOffenseStrategies,
                                   bool isOvertime) const {
    if (driveNumber == FOURTH_DOWN && distanceToGoal > KICK_FROM_BEYOND) {
        const bool punts = isOvertime || distanceToGoal > PUNT_FROM_BEYOND;
        if (const auto* kick = FootballGameStrategies::FirstOfType(listOffenseStrategies,
                                                                   punts ? FootballGameStrategy::TYPE_PUNT
                                                                         : FootballGameStrategy::TYPE_FG))
            return kick;
    }
    // A memory with any node has a best one; it is only looked for once the roll trusts it.
    const bool remembers = !StrategyLearner.GetListOffenseNodes().empty();
    if (remembers && RandomExtension::RollD100() > OFFENSE_TRUSTS_MEMORY_ABOVE) {
        const auto* best =
            StrategyLearner.GetBestNode({distanceToGoal, driveNumber, driveDistance, true}, true);
        if (const auto* play = PlayWithId(listOffenseStrategies, best->StrategyId)) return play;
        return RandomNormalPlay(listOffenseStrategies);
    }
    if (RandomExtension::RollD100() < OFFENSE_FOLLOWS_COACH_BELOW) {
        // A coaching type without a play of its own calls any run or pass.
        if (const auto* play = SampleWhere(
                listOffenseStrategies, [this](const auto& p) { return p.type == CoachingOffenseStrategy; }))
            return play;
    }
    return RandomNormalPlay(listOffenseStrategies);
}

const FootballGameStrategy*
FootballTeam::GetDefensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                   const std::vector<FootballGameStrategy>& listDefenseStrategies) const {
    const bool remembers = !StrategyLearner.GetListDefenseNodes().empty();
    const FootballGameStrategy* choice = nullptr;
    if (remembers && RandomExtension::RollD100() > DEFENSE_TRUSTS_MEMORY_ABOVE)
        choice = PlayWithId(
            listDefenseStrategies,
            StrategyLearner.GetBestNode({distanceToGoal, driveNumber, driveDistance, false}, false)
                ->StrategyId);
    else if (RandomExtension::RollD100() < DEFENSE_FOLLOWS_COACH_BELOW)
        choice = SampleWhere(listDefenseStrategies,
                             [this](const auto& p) { return p.counter == CoachingDefenseStrategy; });
    else
        return SampleWhere(listDefenseStrategies, [](const auto&) { return true; });
    if (choice) return choice;
    return SampleWhere(listDefenseStrategies, [](const auto&) { return true; });
}

} // namespace xb

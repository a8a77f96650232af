#include "sports/football/FootballGamePlayCaller.h"

#include "model/RandomExtension.h"
#include "sports/football/FootballGameStrategies.h"
#include "sports/football/FootballTeam.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

using Plays = FootballGamePlayCaller::Plays;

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

template <typename Keep> std::vector<const FootballGameStrategy*> Where(const Plays& plays, Keep keep) {
    std::vector<const FootballGameStrategy*> picked;
    // Sized for the whole list at once: growing by steps allocated several times a game.
    picked.reserve(plays.size());
    for (const auto& play : plays)
        if (keep(play)) picked.push_back(&play);
    return picked;
}

int LeverageOf(int driveNumber, int driveDistance, int distanceToGoal) {
    return FootballStrategyNode::getLeverageType({distanceToGoal, driveNumber, driveDistance, true});
}

} // namespace

FootballGamePlayCaller::FootballGamePlayCaller(const FootballTeam& team, const Plays& offencePlays,
                                               const Plays& defencePlays)
    : punt_(FootballGameStrategies::FirstOfType(offencePlays, FootballGameStrategy::TYPE_PUNT)),
      fieldGoal_(FootballGameStrategies::FirstOfType(offencePlays, FootballGameStrategy::TYPE_FG)),
      remembersOffence_(!team.StrategyLearner.GetListOffenseNodes().empty()),
      remembersDefence_(!team.StrategyLearner.GetListDefenseNodes().empty()),
      coachOffence_(
          Where(offencePlays, [&team](const auto& p) { return p.type == team.CoachingOffenseStrategy; })),
      normalOffence_(Where(offencePlays, [](const auto& p) { return !p.IsKick(); })),
      coachDefence_(
          Where(defencePlays, [&team](const auto& p) { return p.counter == team.CoachingDefenseStrategy; })),
      anyDefence_(Where(defencePlays, [](const auto&) { return true; })) {
    if (normalOffence_.empty()) normalOffence_ = Where(offencePlays, [](const auto&) { return true; });
    if (remembersOffence_) {
        const auto best = team.StrategyLearner.GetBestNodes(true);
        for (std::size_t leverage = 0; leverage < LEVERAGES; ++leverage)
            bestOffence_[leverage] = PlayWithId(offencePlays, best[leverage]->StrategyId);
    }
    if (remembersDefence_) {
        const auto best = team.StrategyLearner.GetBestNodes(false);
        for (std::size_t leverage = 0; leverage < LEVERAGES; ++leverage)
            bestDefence_[leverage] = PlayWithId(defencePlays, best[leverage]->StrategyId);
    }
}

const FootballGameStrategy* FootballGamePlayCaller::Offence(int driveNumber, int driveDistance,
                                                            int distanceToGoal, bool isOvertime) const {
    if (driveNumber == FOURTH_DOWN && distanceToGoal > KICK_FROM_BEYOND) {
        const bool punts = isOvertime || distanceToGoal > PUNT_FROM_BEYOND;
        if (const auto* kick = punts ? punt_ : fieldGoal_) return kick;
    }
    if (remembersOffence_ && RandomExtension::RollD100() > OFFENSE_TRUSTS_MEMORY_ABOVE) {
        const auto leverage =
            static_cast<std::size_t>(LeverageOf(driveNumber, driveDistance, distanceToGoal));
        if (const auto* play = bestOffence_[leverage]) return play;
        return Draw(normalOffence_);
    }
    // A coaching type without a play of its own calls any run or pass.
    if (RandomExtension::RollD100() < OFFENSE_FOLLOWS_COACH_BELOW)
        if (const auto* play = Draw(coachOffence_)) return play;
    return Draw(normalOffence_);
}

const FootballGameStrategy* FootballGamePlayCaller::Defence(int driveNumber, int driveDistance,
                                                            int distanceToGoal) const {
    const FootballGameStrategy* choice = nullptr;
    if (remembersDefence_ && RandomExtension::RollD100() > DEFENSE_TRUSTS_MEMORY_ABOVE)
        choice =
            bestDefence_[static_cast<std::size_t>(LeverageOf(driveNumber, driveDistance, distanceToGoal))];
    else if (RandomExtension::RollD100() < DEFENSE_FOLLOWS_COACH_BELOW)
        choice = Draw(coachDefence_);
    else
        return Draw(anyDefence_);
    return choice ? choice : Draw(anyDefence_);
}

} // namespace xb

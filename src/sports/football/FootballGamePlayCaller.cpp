#include "sports/football/FootballGamePlayCaller.h"

#include "model/RandomExtension.h"
#include "sports/football/FootballGameStrategies.h"
#include "sports/football/FootballTeam.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

using Plays = FootballGamePlayCaller::Plays;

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

} // namespace xb

/*
 * Prepares in the constructor what the inline calls pick from during a game. Both catalogues are
 * sifted into lists of pointers, and the team's memory, when it holds any nodes, is turned into
 * one best play per leverage. The pointers lead into the catalogues' own vectors, so those must
 * neither move nor grow while the caller lives.
 */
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

// Keeps catalogue order, so the same draw picks the same play for the same catalogue.
template <typename Keep> std::vector<const FootballGameStrategy*> Where(const Plays& plays, Keep keep) {
    std::vector<const FootballGameStrategy*> picked;
    // Sized for the whole list at once: growing by steps allocated several times a game.
    picked.reserve(plays.size());
    for (const auto& play : plays)
        if (keep(play)) picked.push_back(&play);
    return picked;
}

} // namespace

// The coach's preference is matched against a play's type on offence but against its counter on
// defence. Either list may end up empty, which the calls meet by drawing from the wider one.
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
    // Fills one slot per leverage. A node whose play is not in this catalogue leaves null there,
    // and the call then draws at random instead.
    const auto findBest = [&team](bool isOffence, const Plays& plays, auto& bestPlays) {
        const auto best = team.StrategyLearner.GetBestNodes(isOffence);
        for (std::size_t leverage = 0; leverage < LEVERAGES; ++leverage)
            // The same node often leads several leverages: its play is looked up once.
            bestPlays[leverage] = leverage > 0 && best[leverage] == best[leverage - 1]
                                      ? bestPlays[leverage - 1]
                                      : PlayWithId(plays, best[leverage]->StrategyId);
    };
    // The memory is asked for its best nodes only when it has some; otherwise the slots stay null
    // and the calls never read them.
    if (remembersOffence_) findBest(true, offencePlays, bestOffence_);
    if (remembersDefence_) findBest(false, defencePlays, bestDefence_);
}

} // namespace xb

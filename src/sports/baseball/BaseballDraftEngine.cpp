/*
 * Picks a prospect for a computer-run team in two steps. The team's strategies first find its best
 * pitcher and best batter, then its weakest area decides between them unless the overall ratings
 * are too far apart. The class is only read, so taking the chosen player off its lists is left to
 * the caller.
 */
#include "sports/baseball/BaseballDraftEngine.h"

#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/BaseballTeam.h"

#include <stdexcept>

namespace xb {
namespace {

// The first player of the highest key.
template <class T, class KeyOf>
std::shared_ptr<T> BestBy(const std::vector<std::shared_ptr<T>>& players, KeyOf keyOf) {
    std::shared_ptr<T> best;
    int bestKey = 0;
    for (const auto& player : players) {
        const int key = keyOf(*player);
        // The first player is taken whatever his key, so zero or negative keys work too; the
        // strict comparison leaves ties with the earlier player. An empty list gives null.
        if (!best || key > bestKey) {
            best = player;
            bestKey = key;
        }
    }
    return best;
}

} // namespace

std::shared_ptr<SportsPlayer> BaseballDraftEngine::ChoosePlayerToDraft(const DraftClass& draftClass,
                                                                       IPersonaEngine* /*personaEngine*/,
                                                                       const SportsTeam& team) {
    const auto* baseballClass = dynamic_cast<const BaseballDraftClass*>(&draftClass);
    const auto* baseballTeam = dynamic_cast<const BaseballTeam*>(&team);
    if (!baseballClass || !baseballTeam)
        throw std::invalid_argument("BaseballDraftEngine: the draft class or the team is not of baseball");
    return ChoosePlayerToDraft(*baseballClass, *baseballTeam);
}

std::shared_ptr<SportsPlayer> BaseballDraftEngine::ChoosePlayerToDraft(const BaseballDraftClass& draftClass,
                                                                       const BaseballTeam& team) const {
    const int advice = BaseballStatsEngine::GetAdviceType(team, false);
    const auto pitcher = BestBy(draftClass.listPitchers, [&](const BaseballPitcher& candidate) {
        return BaseballDraftClass::GetPitchersStrategySorter(candidate, team.draftPitchersStrategy);
    });
    const auto batter = BestBy(draftClass.listBatters, [&](const BaseballBatter& candidate) {
        return BaseballDraftClass::GetBattersStrategySorter(candidate, team.draftBattersStrategy);
    });
    // Null comes back only when both lists are empty.
    if (!batter) return pitcher;
    if (!pitcher) return batter;
    const bool needsPitcher =
        advice == BaseballStatsEngine::ADVICE_TYPE_ERA || advice == BaseballStatsEngine::ADVICE_TYPE_BULLPEN;
    // Strategy keys are not comparable between the two kinds, so the overall rating is used.
    const int margin = batter->GetPlayerRating() - pitcher->GetPlayerRating();
    // With a pitcher needed, batter 82 against pitcher 60 is a margin of 22 and the batter is
    // taken; at 79 the margin is 19 and the pitcher stays.
    if (needsPitcher)
        return margin >= TALENT_OVERRIDE_MARGIN ? std::shared_ptr<SportsPlayer>(batter) : pitcher;
    return -margin >= TALENT_OVERRIDE_MARGIN ? std::shared_ptr<SportsPlayer>(pitcher) : batter;
}

} // namespace xb

/*
 * Ranks the team's needs and searches the class once for each, greatest need first, until a
 * prospect matches.
 */
#include "sports/basketball/BasketballDraftEngine.h"

#include "model/ListExtensions.h"
#include "sports/basketball/BasketballDraftClass.h"

#include <algorithm>
#include <string>

namespace xb {

std::shared_ptr<SportsPlayer> BasketballDraftEngine::ChoosePlayerToDraft(const DraftClass& draftClass,
                                                                         IPersonaEngine* /*personaEngine*/,
                                                                         const SportsTeam& team) {
    const auto* basketball = dynamic_cast<const BasketballDraftClass*>(&draftClass);
    if (!basketball || basketball->ListPlayers.empty()) return nullptr;
    auto needs = team.listTeamNeeds();
    // Stable, so positions needed equally keep the order the team listed them in.
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // The figure only orders the search: a listed position counts even when its need is 0.
    for (const auto& [position, need] : needs)
        for (const auto& prospect : basketball->ListPlayers)
            if (std::to_string(prospect->Position) == position) return prospect;
    // Reached when no listed need has a prospect; the class is known to hold at least one.
    return ListExtensions::Sample(basketball->ListPlayers);
}

} // namespace xb

/*
 * Walks a team's needs from the greatest down and takes the first listed prospect at the first
 * position that has one. Both public entry points end in Choose and differ only in whether
 * quarterbacks are passed over.
 */
#include "sports/football/FootballDraftEngine.h"

#include "model/ListExtensions.h"
#include "sports/football/FootballDraftClass.h"

#include <algorithm>

namespace xb {

std::shared_ptr<SportsPlayer> FootballDraftEngine::ChoosePlayerToDraft(const DraftClass& draftClass,
                                                                       IPersonaEngine* /*personaEngine*/,
                                                                       const SportsTeam& team) {
    return Choose(draftClass, team, false);
}

std::shared_ptr<SportsPlayer>
FootballDraftEngine::ChoosePlayerForCoachTeamInFranchiseMode(const DraftClass& draftClass,
                                                             const SportsTeam& team) {
    return Choose(draftClass, team, true);
}

std::shared_ptr<SportsPlayer> FootballDraftEngine::Choose(const DraftClass& draftClass,
                                                          const SportsTeam& team, bool skipsQuarterbacks) {
    const auto* football = dynamic_cast<const FootballDraftClass*>(&draftClass);
    if (!football || football->ListPlayers.empty()) return nullptr;
    auto needs = team.listTeamNeeds();
    // Stable, so equal needs keep the order the team listed them in: of needs 5, 2 and 5, the 2 is
    // tried last and the two 5s in their listed order.
    std::stable_sort(needs.begin(), needs.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Needs name their position as text, so the number is compared as text too.
    const std::string quarterback = std::to_string(FootballPlayer::POSITION_QUATERBACK);
    for (const auto& [position, need] : needs) {
        if (skipsQuarterbacks && position == quarterback) continue;
        for (const auto& prospect : football->ListPlayers)
            if (std::to_string(prospect->playerPosition) == position) return prospect;
    }
    // Reached when no position tried has a prospect; the draw covers the whole class.
    return ListExtensions::Sample(football->ListPlayers);
}

} // namespace xb

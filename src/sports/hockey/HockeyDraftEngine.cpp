/*
 * Picks a prospect in three steps, each tried when the one before finds nobody: a star skater, the
 * team's needs, then a random draw. The draft class is left unchanged, so removing the pick is up
 * to the caller.
 */
#include "sports/hockey/HockeyDraftEngine.h"

#include "model/ListExtensions.h"
#include "model/SportsTeam.h"
#include "sports/hockey/HockeyDraftClass.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace xb {

std::shared_ptr<SportsPlayer> HockeyDraftEngine::ChoosePlayerToDraft(const DraftClass& draftClass,
                                                                     IPersonaEngine* /*personaEngine*/,
                                                                     const SportsTeam& team) {
    const auto* hockey = dynamic_cast<const HockeyDraftClass*>(&draftClass);
    if (!hockey) throw std::invalid_argument("A hockey pick needs a hockey draft class");
    if (hockey->ListPlayers.empty()) return nullptr;

    // Sorting a copy keeps the class's own order, which the search by need relies on to find the
    // earliest prospect.
    auto byRating = hockey->ListPlayers;
    std::stable_sort(byRating.begin(), byRating.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerRating() > b->GetPlayerRating();
    });
    for (const auto& prospect : byRating)
        if (!prospect->IsGoalie() && prospect->GetPlayerRating() >= STAR_MIN_RATING) return prospect;

    auto needs = team.listTeamNeeds();
    std::stable_sort(needs.begin(), needs.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Needs name a position by its number written as text, hence the conversion.
    for (const auto& [position, need] : needs)
        for (const auto& prospect : hockey->ListPlayers)
            if (std::to_string(prospect->PreferedPosition) == position) return prospect;
    return ListExtensions::Sample(hockey->ListPlayers);
}

} // namespace xb

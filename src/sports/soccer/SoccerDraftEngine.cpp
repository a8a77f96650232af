/*
 * Picks a prospect for a computer club by walking its needs from the greatest down and taking the
 * first stored prospect at a needed position.
 */
#include "sports/soccer/SoccerDraftEngine.h"

#include "model/ListExtensions.h"
#include "model/SportsTeam.h"
#include "sports/soccer/SoccerDraftClass.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

std::shared_ptr<SportsPlayer> SoccerDraftEngine::ChoosePlayerToDraft(const DraftClass& draftClass,
                                                                     IPersonaEngine* /*personaEngine*/,
                                                                     const SportsTeam& team) {
    const auto* soccer = dynamic_cast<const SoccerDraftClass*>(&draftClass);
    if (!soccer) throw std::invalid_argument("A soccer pick needs a soccer draft class");
    if (soccer->ListPlayers.empty()) return nullptr;
    // The needs are a copy, so sorting leaves the club alone; equal needs keep the order the club
    // listed them in.
    auto needs = team.listTeamNeeds();
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& need : needs)
        for (const auto& prospect : soccer->ListPlayers)
            if (SoccerPlayer::PositionName(prospect->Position) == need.first) return prospect;
    // Reached when no prospect plays at a needed position or the club lists no needs.
    return ListExtensions::Sample(soccer->ListPlayers);
}

} // namespace xb

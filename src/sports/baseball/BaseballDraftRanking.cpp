/*
 * Looks up the top-ranked id among the undrafted prospects; once that player is drafted the answer
 * is null, not the next in the ranking.
 */
#include "sports/baseball/BaseballDraftRanking.h"

#include "sports/baseball/BaseballDraftClass.h"
#include "state/DataContainer.h"

namespace xb {

std::shared_ptr<SportsPlayer> BaseballDraftRanking::GetFirstRankedProspect() {
    const auto draftClass = DataContainer::Instance().GetDraftClass<BaseballDraftClass>();
    if (!draftClass || draftClass->listRankedPlayers.empty()) return nullptr;
    return draftClass->GetPlayerById(draftClass->listRankedPlayers.front());
}

} // namespace xb

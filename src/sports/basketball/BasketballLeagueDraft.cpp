#include "sports/basketball/BasketballLeagueDraft.h"

#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballSeason.h"

namespace xb {

std::vector<BasketballLeagueDraft::Draft::Pick>
BasketballLeagueDraft::HoldDraft(BasketballSeason& season, BasketballDraftClass& draftClass,
                                 const std::string& userTeamId, int draftYear) {
    auto picks = Draft::HoldDraft(season, season.ListTeams, draftClass, draftYear,
                                  Draft::SignOnGeneratedContract<BasketballPlayer, BasketballTeam>);
    for (const auto& team : season.ListTeams)
        if (team->Id != userTeamId) team->OrganizePositions();
    return picks;
}

void BasketballLeagueDraft::ManageDraftDays(BasketballSeason& season, const std::string& userTeamId,
                                            int draftYear) {
    Draft::ManageDraftDays(season, BasketGameConsts::DRAFT_OPENING_DAY, Draft::MakeDraftClass,
                           [&season, &userTeamId, draftYear](BasketballDraftClass& draftClass) {
                               return HoldDraft(season, draftClass, userTeamId, draftYear);
                           });
}

} // namespace xb

/*
 * Hands hockey's season, clubs and signing rule to the shared draft routines, which get
 * MakeDraftClass and a closure over HoldDraft as callbacks from ManageDraftDays.
 */
#include "sports/hockey/HockeyLeagueDraft.h"

#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"

namespace xb {

std::shared_ptr<HockeyDraftClass> HockeyLeagueDraft::MakeDraftClass() {
    return Draft::MakeDraftClass(DataContainer::Instance());
}

std::vector<HockeyLeagueDraft::Pick> HockeyLeagueDraft::HoldDraft(HockeySeason& season,
                                                                  HockeyDraftClass& draftClass,
                                                                  const std::string& userTeamId, int draftYear) {
    auto picks = Draft::HoldDraft(season, season.ListTeams, draftClass, draftYear,
                                  Draft::SignOnGeneratedContract<HockeyPlayer, HockeyTeam>);
    // This waits until all picks are made, so each computer club sorts its roster once with its
    // new players; the user's club is skipped.
    for (const auto& team : season.ListTeams)
        if (team->Id != userTeamId) team->OrganizePositions(true, false);
    return picks;
}

void HockeyLeagueDraft::ManageDraftDays(HockeySeason& season, const std::string& userTeamId, int draftYear) {
    // The closure holds the season and the team id by reference, so it may run only while the
    // caller's objects live.
    Draft::ManageDraftDays(DataContainer::Instance(), season, DRAFT_CLASS_DAY, MakeDraftClass,
                           [&season, &userTeamId, draftYear](HockeyDraftClass& draftClass) {
                               return HoldDraft(season, draftClass, userTeamId, draftYear);
                           });
}

} // namespace xb

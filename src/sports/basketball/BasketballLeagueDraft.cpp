/*
 * Runs the basketball draft by plugging roster rules into the shared draft template.
 * ManageDraftDays hands the template two callbacks, one that makes the class and one that holds
 * the draft. HoldDraft in turn passes a signing step that makes room on a full roster before each
 * pick gets a generated contract.
 */
#include "sports/basketball/BasketballLeagueDraft.h"

#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballSeason.h"
#include "state/DataContainer.h"

#include <algorithm>

namespace xb {
namespace {

// A club whose roster is full waives its least valued player who was not
// drafted this year to make room for its pick: the league's maximum holds
// from the draft to the season's end.
void SignWithinTheRoster(BasketballSeason& season, BasketballTeam& team, const std::shared_ptr<SportsPlayer>& pick,
                         int draftYear) {
    if (team.ListPlayers.size() >= static_cast<std::size_t>(BasketGameConsts::MAX_PLAYERS_COUNT)) {
        // The strict comparison keeps the first of equally priced players: with prices 5, 3 and 3,
        // the earlier 3 is waived. This year's draftees are passed over, so a club does not waive
        // one to fit its next pick.
        std::shared_ptr<BasketballPlayer> waived;
        for (const auto& player : team.ListPlayers)
            if (player->DraftYear != draftYear && (!waived || player->GetPlayerPrice() < waived->GetPlayerPrice()))
                waived = player;
        // When everyone on the roster was drafted this year nobody is waived, and the pick is
        // signed on top of a full roster.
        if (waived) {
            team.ReleasePlayer(*waived);
            waived->CurrentContract = nullptr;
            waived->NextContract = nullptr;
            waived->GoesToFreeAgency();
            // Written after GoesToFreeAgency, so that call cannot overwrite the club he just left.
            waived->LastTeamId = team.Id;
            season.addPlayersToFreeAgency({waived});
        }
    }
    BasketballLeagueDraft::Draft::SignOnGeneratedContract<BasketballPlayer, BasketballTeam>(team, pick);
}

} // namespace

std::vector<BasketballLeagueDraft::Draft::Pick>
BasketballLeagueDraft::HoldDraft(BasketballSeason& season, BasketballDraftClass& draftClass,
                                 const std::string& userTeamId, int draftYear) {
    auto picks = Draft::HoldDraft(season, season.ListTeams, draftClass, draftYear,
                                  [&season, draftYear](BasketballTeam& team, const std::shared_ptr<SportsPlayer>& pick) {
                                      SignWithinTheRoster(season, team, pick, draftYear);
                                  });
    // Positions are sorted once, after all picks are signed. The user's club is skipped, so its
    // order is not rearranged here.
    for (const auto& team : season.ListTeams)
        if (team->Id != userTeamId) team->OrganizePositions();
    return picks;
}

void BasketballLeagueDraft::ManageDraftDays(BasketballSeason& season, const std::string& userTeamId,
                                            int draftYear) {
    auto& hub = DataContainer::Instance();
    // The callbacks hold references to the season and the user's team id, so they must not be kept
    // beyond this call.
    Draft::ManageDraftDays(
        hub, season, BasketGameConsts::DRAFT_OPENING_DAY, [&hub] { return Draft::MakeDraftClass(hub); },
        [&season, &userTeamId, draftYear](BasketballDraftClass& draftClass) {
            return HoldDraft(season, draftClass, userTeamId, draftYear);
        });
}

} // namespace xb

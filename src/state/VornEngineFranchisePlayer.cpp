// The franchise player's move to another club at a season's end.

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "text/IPostmanEngine.h"

namespace xb {

bool VornEngine::ChangeTeamInFranchiseMode(Season& season, const MyFranchisePlayer& franchisePlayer,
                                           SportsTeam& coachTeam, SportsTeam& newTeam) {
    const auto player = coachTeam.getPlayerById(franchisePlayer.PlayerId);
    // Teams are compared by address, so a move to the same object is refused before a title is
    // added or a contract touched.
    if (!player || &coachTeam == &newTeam) return false;
    if (season.PlayoffsChampionTeamId == coachTeam.Id) player->AddCupTitle();
    // The local pointer keeps the player alive while he belongs to neither team.
    coachTeam.RemoveGivenPlayers({player});
    newTeam.AddNewPlayer(player, false);
    if (newTeam.SkillPoints() < coachTeam.SkillPoints()) {
        // The new team is topped up to the old one's total before that is cleared: with 3 and 10
        // points, it gains 7 to reach 10 and the old team drops to 0.
        newTeam.AddSkillPoints(coachTeam.SkillPoints() - newTeam.SkillPoints());
        coachTeam.AddSkillPoints(-coachTeam.SkillPoints());
    }
    auto& hub = DataContainer::Instance();
    MyPlayerEngine::GetInstance().ProlongateContract(newTeam, false, hub.GetPostmanEngine().get());
    if (const auto profile = hub.GetPlayer()) profile->ChangeTeamInCareerMode(newTeam.Id);
    return true;
}

} // namespace xb

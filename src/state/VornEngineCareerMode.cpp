// The coach career's move to another club: the staff that served the old
// club is let go, the farm team follows the coach, the old club hires a new
// coach, and the league is stored before the two letters of the move.

#include "baseball/BaseballMinorTeam.h"
#include "baseball/BaseballPlayer.h"
#include "baseball/BaseballSeason.h"
#include "baseball/BaseballTeam.h"
#include "baseball/BaseballVornEngine.h"
#include "franchise/FrontOfficeEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/ListExtensions.h"
#include "model/PlayerProfile.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "text/IPostmanEngine.h"

#include <stdexcept>

namespace xb {

void VornEngine::ChangeTeamInCareerMode(const std::shared_ptr<BaseballSeason>& season,
                                        BaseballTeam& coachTeam, BaseballTeam& newTeam) {
    if (!season) throw std::invalid_argument("No season to change the coach's team in");
    auto& hub = DataContainer::Instance();
    const auto profile = hub.GetPlayer();
    if (!profile) throw std::logic_error("No profile to move to another team");

    ScoutingEngine::GetInstance().ChangeTeamInCareerMode<BaseballPlayer>();
    FrontOfficeEngine::GetInstance().ChangeTeamInCareerMode();
    if (const auto minorTeam = hub.GetMinorTeam<BaseballMinorTeam>()) {
        BaseballVornEngine::ChangeTeamInCareerMode(coachTeam, newTeam, *minorTeam);
        hub.SaveMinorTeam();
    }
    hub.ClearListRetiredPlayers();

    newTeam.CoachName = coachTeam.CoachName;
    const auto& lastNames = hub.GetListLastNames();
    if (!lastNames.empty()) coachTeam.CoachName = ListExtensions::Sample(lastNames);
    profile->ChangeTeamInCareerMode(newTeam.Id);
    SaveSeasonAndPlayer(season, false);

    if (const auto postman = hub.GetPostmanEngine()) {
        postman->SendNewCoachTeamWelcomeCareerModeMessage(coachTeam, newTeam);
        postman->SendCoachChangedTeamCareerModeMessage(coachTeam, newTeam);
    }
}

} // namespace xb

// The controller's operations behind single screens: the coach's move to
// another club, the logo unlock, the names import and the clean-up of stale
// trade offers.

#include "franchise/ScoutingEngine.h"
#include "model/ImportData.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/TeamData.h"
#include "sports/baseball/BaseballCustomRoster.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "sports/baseball/NamesImporter.h"
#include "state/DataContainer.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"
#include "store/SettledTasks.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPostmanEngine.h"

#include <stdexcept>

namespace xb {
namespace {

// Returns an empty string when there is no text engine or no metadata; the caller then keeps the
// old coach name.
std::string NewCoachSurname() {
    const auto& engine = DataContainer::Instance().ProceduralTextEngine;
    const auto& metadata = engine ? engine->GetProceduralTextMetadata() : nullptr;
    return metadata ? metadata->ListLastNames.GenerateText() : std::string();
}

} // namespace

// Moves the user from coachTeam to newTeam. The scouting and front office engines, the minor team,
// the names and the profile are all switched before the season is saved, and the mails follow at
// the end.
void BaseballVornEngine::ChangeTeamInCareerMode(const std::shared_ptr<BaseballSeason>& season,
                                        BaseballTeam& coachTeam, BaseballTeam& newTeam) {
    ScoutingEngine::GetInstance().ChangeTeamInCareerMode(GameType::Baseball);
    FrontOfficeEngine::GetInstance().ChangeTeamInCareerMode();
    auto& hub = DataContainer::Instance();
    // The minor team has a save of its own, and the step is skipped when there is none or it is
    // not a baseball one.
    if (const auto minorTeam = std::dynamic_pointer_cast<BaseballMinorTeam>(hub.FindMinorTeam())) {
        BaseballVornEngine::ChangeTeamInCareerMode(coachTeam, newTeam, *minorTeam);
        hub.SaveMinorTeam();
    }
    hub.ClearListRetiredPlayers();
    // The coach takes his name along before the old club gets a new one; the other way round, the
    // new club would receive the generated surname.
    newTeam.CoachName = coachTeam.CoachName;
    if (std::string surname = NewCoachSurname(); !surname.empty()) coachTeam.CoachName = std::move(surname);
    if (const auto profile = hub.GetPlayer()) profile->ChangeTeamInCareerMode(newTeam.Id);
    VornEngine::SaveSeasonAndPlayer(season, false);
    // The mails see both clubs with their new coach names, as the swap is already done.
    if (const auto mail = hub.GetPostmanEngine()) {
        mail->SendNewCoachTeamWelcomeCareerModeMessage(coachTeam, newTeam);
        mail->SendCoachChangedTeamCareerModeMessage(coachTeam, newTeam);
    }
}

// Pays for the logo with the team's training points. A logo already unlocked or too dear returns a
// finished task, with nothing charged or saved. Points equal to the price are enough: 50 points
// buy a logo for 50 and leave 0.
std::shared_future<void> BaseballVornEngine::UnlockLogo(const std::shared_ptr<BaseballSeason>& season,
                                                PlayerProfile& player, SportsTeam& team,
                                                const TeamName& logoToUnlock) {
    if (player.HasUnlockedLogo(logoToUnlock) || team.TrainingPoints() < logoToUnlock.LogoPrice)
        return DoneTask();
    team.AddTrainingPoints(-logoToUnlock.LogoPrice);
    player.UnlockLogo(logoToUnlock);
    return VornEngine::SaveSeasonAndPlayerAsync(season, false);
}

// Another sport is ignored silently, but baseball without a loaded season throws.
void VornEngine::ImportNames(const ImportData& importData) {
    auto& hub = DataContainer::Instance();
    if (hub.Type != GameType::Baseball) return;
    const auto season = BaseballDataContainer::Instance()->GetSeason();
    if (!season) throw std::runtime_error("No season to import names into");
    const auto result = NamesImporter::Apply(*season, importData, hub.GetPlayerAvatars());
    Logger::Log("Renamed " + std::to_string(result.Players) + " players and " + std::to_string(result.Teams) +
                " teams");
    // The avatars are stored separately and written only if the import changed some; the season is
    // saved in any case.
    if (result.Avatars > 0) hub.SavePlayerAvatars();
    SaveSeasonAndPlayer(season, false);
}

// The sport's own callback edits the list in place, and the offers are saved only when it returns
// true. A sport without the callback leaves them alone.
void VornEngine::CleanTradeOffers(Season& season, std::vector<std::shared_ptr<TradeOffer>>& listOffers) {
    const auto sport = SportRegistry::Instance().Find(DataContainer::Instance().Type);
    if (!sport || !sport->cleanTradeOffers) return;
    if (sport->cleanTradeOffers(season, &listOffers)) DataContainer::Instance().saveTradeOffers(listOffers);
}

// Uses the custom roster's rule, so both places accept the same addresses.
bool VornEngine::ValidateImageUrl(const std::string& url) {
    return BaseballCustomRoster::IsAcceptedPictureAddress(url);
}

} // namespace xb

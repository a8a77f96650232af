/*
 * Forwards the session calls of the screens to the baseball container and engines, keeping no
 * state of its own. The container and the franchise engines are looked up anew on each call, so a
 * change of either is seen at once.
 */
#include "ui/hub/BaseballGameSession.h"

#include "franchise/IFranchiseEngines.h"
#include "model/PlayerProfile.h"
#include "model/TeamData.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/ControllerEngines.h"
#include "state/VornEngine.h"
#include "store/SettledTasks.h"

namespace xb {

std::shared_ptr<Season> BaseballGameSession::GetSeason() {
    return BaseballDataContainer::Instance()->GetSeason();
}

// A game that is still held but already finished does not count.
bool BaseballGameSession::HasGameInProgress() {
    const auto game = BaseballDataContainer::Instance()->GetCurrentGame();
    return game && !game->IsFinished;
}

void BaseballGameSession::SaveSeason(bool fullSave) {
    BaseballDataContainer::Instance()->SaveSeason(fullSave);
}

std::shared_future<void> BaseballGameSession::SaveSeasonAsync(bool fullSave) {
    return BaseballDataContainer::Instance()->SaveSeasonAsync(fullSave);
}

// False when there is no season or no franchise engine; the checks come first because the season
// is dereferenced for the call.
bool BaseballGameSession::UnlockAchievement(const std::shared_ptr<Season>& season, int index, bool save) {
    const auto franchise = ControllerEngines::Get().franchise;
    return season && franchise && franchise->UnlockAchievement(*season, index, save);
}

void BaseballGameSession::SaveAchievements() {
    if (const auto franchise = ControllerEngines::Get().franchise) franchise->SaveAchievements();
}

std::shared_future<void> BaseballGameSession::UnlockLogo(const std::shared_ptr<Season>& season,
                                                         const std::shared_ptr<PlayerProfile>& profile,
                                                         const std::shared_ptr<SportsTeam>& team,
                                                         const TeamName& logoToUnlock) {
    // Without a profile or a team there is nothing to unlock, and the caller still gets a future.
    if (!profile || !team) return DoneTask();
    // The cast gives a null season when the season is missing or of another sport, and that null
    // is passed on; only the profile and the team are checked here.
    return BaseballVornEngine::UnlockLogo(std::dynamic_pointer_cast<BaseballSeason>(season), *profile, *team,
                                  logoToUnlock);
}

} // namespace xb

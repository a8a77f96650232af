#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

#include "careers/MyPlayerEngine.h"
#include "model/Logger.h"
#include "ui/framework/UiTasks.h"

namespace xb {

void AbstractMyFranchisePlayerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    franchisePlayer = MyPlayerEngine::GetInstance().GetPlayer();
    selectedPlayer = franchisePlayer && coachTeam
                         ? std::dynamic_pointer_cast<BaseballPlayer>(coachTeam->getPlayerById(franchisePlayer->PlayerId))
                         : nullptr;
}

const MyPlayerMetadata& AbstractMyFranchisePlayerScreen::GetMetadata() const {
    return MyPlayerEngine::GetInstance().Metadata();
}

void AbstractMyFranchisePlayerScreen::CloseForMissingCareer() {
    const QPointer<AbstractMyFranchisePlayerScreen> self(this);
    UiTasks::Delay(this, MISSING_CAREER_CLOSE_MS, [self] {
        if (!self) return;
        Logger::Log("No franchise player or not in team, create one or change team!");
        self->ToastWithTranslation("my_player_error_no_career");
        self->Finish(true);
    });
}

} // namespace xb

/*
 * Looks up the career record and its player on a fresh opening, and closes the screen a moment
 * later when asked to.
 */
#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

#include "careers/MyPlayerEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballPitcher.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"

namespace xb {

void AbstractMyFranchisePlayerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    franchisePlayer = MyPlayerEngine::GetInstance().GetPlayer();
    // A missing record, a missing team, an unknown player or one of another type all end as null,
    // which HasCareer reports as false.
    selectedPlayer = franchisePlayer && coachTeam
                         ? std::dynamic_pointer_cast<BaseballPlayer>(coachTeam->getPlayerById(franchisePlayer->PlayerId))
                         : nullptr;
}

const MyPlayerMetadata& AbstractMyFranchisePlayerScreen::GetMetadata() {
    return MyPlayerEngine::GetInstance().Metadata();
}

bool AbstractMyFranchisePlayerScreen::IsPitcher() const {
    // No selected player counts as not a pitcher.
    return dynamic_cast<const BaseballPitcher*>(selectedPlayer.get()) != nullptr;
}

void AbstractMyFranchisePlayerScreen::CloseForMissingCareer(const std::string& logLine,
                                                            const std::string& messageKey) {
    const QPointer<AbstractMyFranchisePlayerScreen> self(this);
    // Both strings are captured by value, as the caller's may be gone when the delay ends.
    UiTasks::Delay(this, MISSING_CAREER_CLOSE_MS, [self, logLine, messageKey] {
        if (!self || !self->ScreenManager || self->ScreenManager->CurrentScreen() != self) return;
        Logger::Log(logLine);
        self->ToastWithTranslation(messageKey);
        self->Finish(true);
    });
}

} // namespace xb

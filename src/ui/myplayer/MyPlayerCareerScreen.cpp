/*
 * Loads the career record and the matching player on a forward navigation and keeps both when the
 * user comes back. Derived screens test HasCareer afterwards and call CloseForMissingCareer if it
 * fails.
 */
#include "ui/myplayer/MyPlayerCareerScreen.h"

#include "baseball/BaseballPitcher.h"
#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/Logger.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"

namespace xb {

void MyPlayerCareerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    auto& engine = MyPlayerEngine::GetInstance();
    franchisePlayer = engine.GetPlayer();
    // Stays null without a record, a coach team or a baseball player behind the cast, and
    // HasCareer is then false.
    selectedPlayer = franchisePlayer && coachTeam
                         ? std::dynamic_pointer_cast<BaseballPlayer>(engine.GetPlayerFromTeam(*coachTeam))
                         : nullptr;
}

const MyPlayerMetadata& MyPlayerCareerScreen::GetMetadata() {
    return MyPlayerEngine::GetInstance().Metadata();
}

bool MyPlayerCareerScreen::IsPitcher() const {
    // A null player passes through the cast as null and so counts as no pitcher.
    return dynamic_cast<const BaseballPitcher*>(selectedPlayer.get()) != nullptr;
}

void MyPlayerCareerScreen::CloseForMissingCareer(const std::string& logLine) {
    // The line is captured by value because the caller has returned by the time this runs.
    UiTasks::Delay(this, CLOSE_DELAY_MS, [this, logLine] {
        // A screen already closed lingers until its deletion; finishing then
        // would close whatever screen is on top.
        if (!ScreenManager || ScreenManager->CurrentScreen() != this) return;
        Logger::Log(logLine);
        Finish(true);
    });
}

} // namespace xb

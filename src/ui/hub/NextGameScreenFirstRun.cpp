// The hub's first-run welcome with its knowledge question, the start of the
// tutorial, and the banners of freshly unlocked achievements.
#include "franchise/AchievementsEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "model/Logger.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/UiTasks.h"
#include "ui/hub/BaseballLevelPopup.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/hub/UnlockedAchievementView.h"
#include "ui/shell/TutorialView.h"

namespace xb {
namespace {

// Read with true as its default in OnNewPlayerPopupClosed.
constexpr const char* REMOTE_TUTORIAL_ENABLED_KEY = "firebase_xb_tutorial_enabled";

} // namespace

void NextGameScreen::ShowNewPlayerPopup(const std::shared_ptr<GameSettings>& settings) {
    if (newPlayerPopup) {
        newPlayerPopup->Show();
        isNewPlayerPopupShown_ = true;
    }
    // Saved before the level question is even asked, so leaving the game at the question does not
    // undo it. If saving fails the error is logged and the question still comes.
    settings->IsItFirstSeason = false;
    try {
        SaveGameSettings(settings);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    auto* levelPopup = BaseballLevelPopup::InstantiatePopup(*this, BaseballLevelPopupTemplate, Root());
    if (!levelPopup) {
        Logger::LogError("The knowledge-level popup did not build");
        return;
    }
    levelPopup->Root()->setObjectName(QStringLiteral("BaseballLevelPopup"));
    QPointer<NextGameScreen> self(this);
    QPointer<QQuickItem> item(levelPopup->Root());
    // A popup closed with its screen answers from its destructor: nothing is stored then.
    levelPopup->ShowForLevel().then([self, item](int level) {
        // The delay is bound to the popup's own item and not to the hub, so the removal does not
        // depend on the hub still being there. It waits out the closing animation first.
        if (item)
            UiTasks::Delay(item, AnimationUtils::MEDIUM_ANIMATION_TIME_MS, [item] {
                if (item) item->deleteLater();
            });
        // A negative level means that no answer was given; it is neither stored nor sent.
        if (self && level >= 0) self->OnBaseballLevelSelected(level);
    });
}

// The level is stored only when there is a global profile, but the event is sent in any case, even
// after a failed save. Level 2, for instance, sends EVENT_BASEBALL_LEVEL_2.
void NextGameScreen::OnBaseballLevelSelected(int level) {
    auto& hub = DataContainer::Instance();
    try {
        if (const auto global = hub.GetGlobalPlayerProfile()) {
            global->SportsKnowledgeLevel = level;
            hub.SaveGlobalPlayerProfile();
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    SendEvent("EVENT_BASEBALL_LEVEL_" + std::to_string(level));
}

void NextGameScreen::OnNewPlayerPopupClosed() {
    // Makes a second close do nothing. The flag is set only where newPlayerPopup was found to
    // exist, which is why the pointer is used below without a test.
    if (!std::exchange(isNewPlayerPopupShown_, false)) return;
    newPlayerPopup->Hide();
    // The popup's layer goes with its fade, so nothing of it is left over the hub.
    QPointer<QQuickItem> layer(newPlayerPopup->Root());
    UiTasks::Delay(this, AnimationUtils::MEDIUM_ANIMATION_TIME_MS, [layer] {
        if (layer) layer->setVisible(false);
    });
    auto& hub = DataContainer::Instance();
    const auto analytics = hub.AnalyticsSender;
    // The tutorial is on unless the remote setting says otherwise: without an analytics sender, or
    // without a fetched value, this is true.
    const bool isTutorialEnabled = !analytics || analytics->GetRemoteConfigBool(REMOTE_TUTORIAL_ENABLED_KEY, true);
    if (!isTutorialEnabled || IsInMyPlayerMode()) {
        NavigateToScreen("Challenges");
        return;
    }
    // From here the tutorial does start; a profile that is absent or fails to save does not
    // prevent the view below from opening.
    if (analytics) analytics->OnTutorialStarted();
    try {
        if (const auto global = hub.GetGlobalPlayerProfile()) {
            global->StartTutorial();
            hub.SaveGlobalPlayerProfile();
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    if (tutorialView && coachTeam) tutorialView->InitIfNeeded(*coachTeam, ::xb::TutorialView::ScreenName(*this));
}

// Shows one banner at a time. achievementBanner_ acts as the lock, and each banner's end calls
// this again while ids are left, so callers may call it freely.
void NextGameScreen::DisplayUnlockedAchievement() {
    if (IsInMyPlayerMode() || achievementBanner_) return;
    auto& engine = AchievementsEngine::GetInstance();
    // The loop below ends only because taking an id also removes it from the list, whether or not
    // an achievement is found for it.
    const Achievement* achievement = nullptr;
    // An id the catalogue no longer knows gives way to the next one.
    while (!achievement && !engine.ListAchievementsToUnlock.empty())
        achievement = engine.TakeNextToAnnounce();
    if (!achievement) return;
    auto* banner = UnlockedAchievementView::Instantiate(*this, UnlockedAchievementTemplate,
                                                        UnlockedAchievementContainer);
    if (!banner) {
        Logger::LogError("The achievement banner did not build");
        return;
    }
    banner->Root()->setObjectName(QStringLiteral("UnlockedAchievementView"));
    achievementBanner_ = banner;
    banner->OnTapped = [this] {
        // Tested at the moment of the tap, as a day may have started since the banner appeared.
        if (!IsBusy()) NavigateToScreen("Clubhouse/Achievements");
    };
    QPointer<NextGameScreen> self(this);
    // The answer comes as the banner goes; false when the hub closed under it.
    banner->Show(*achievement).then([self](bool isGone) {
        if (!self || !isGone) return;
        // Must be emptied before the next call, which would otherwise return at its first line.
        self->achievementBanner_ = nullptr;
        if (!AchievementsEngine::GetInstance().ListAchievementsToUnlock.empty()) self->DisplayUnlockedAchievement();
    });
}

} // namespace xb

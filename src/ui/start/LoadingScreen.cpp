/*
 * Shows a loading message, backs up the last played slot and, after a short countdown, asks for
 * the game scene. The backup runs inside OnNavigateTo, so it has finished or failed before the
 * countdown is armed. CountDown then runs on ticks from one FrameTicker, with isReadyToGo deciding
 * whether a tick counts.
 */
#include "ui/start/LoadingScreen.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/start/SceneStart.h"

namespace xb {

LoadingScreen::LoadingScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(LoadingText, "LoadingText", WidgetKind::Text);
    // A root without this property yields 0, which launches on the first tick; without a root the
    // default of one second stays.
    if (root) SecondsToWaitBeforeLoading = root->property("secondsToWaitBeforeLoading").toFloat();
}

void LoadingScreen::OnNavigateTo(std::shared_ptr<INavigationArgs>, bool) {
    const auto messages = GetStringArray("loading_messages");
    if (LoadingText && !messages.empty())
        LoadingText->setProperty(
            "text", QString::fromStdString(
                        messages[RandomExtension::NextInt(0, static_cast<int>(messages.size()) - 1)]));
    BackUpLastSlot();
    isReadyToGo = true;
    timeBeforeLaunching = SecondsToWaitBeforeLoading;
    // The ticker is created once; a later visit only re-arms the flag and the time.
    if (!ticker_) {
        ticker_ = new FrameTicker([this](double delta) { CountDown(delta); }, this);
        ticker_->start();
    }
}

void LoadingScreen::BackUpLastSlot() {
    try {
        const auto lastId = DataContainer::Instance().GetLastGameSaveId();
        if (!lastId) return;
        // A saver of its own, so the backup reads the slot as stored.
        auto saver = std::make_shared<DataSaver>(UiEnvironment::Instance().DataFolder(), SceneStart::Pool());
        saver->Init();
        saver->SetCurrentGameId(*lastId);
        const bool hasSeason = saver->Load<BaseballSeason>(DataContainer::PREFS_SEASON) != nullptr;
        if (!hasSeason) return;
        saver->CopySaveFolder();
        Logger::Log("Backup complete");
    } catch (const std::exception& e) {
        Logger::LogError("Cannot backup save");
        Logger::LogException(e);
    }
}

void LoadingScreen::CountDown(double deltaSeconds) {
    if (!isReadyToGo) return;
    timeBeforeLaunching -= static_cast<float>(deltaSeconds);
    // Reaching exactly zero launches: a wait of 1.0 with two ticks of 0.5 ends on the second.
    if (timeBeforeLaunching > 0) return;
    // Cleared first, because the ticker keeps running and each further tick would request the
    // scene again.
    isReadyToGo = false;
    ScreenManager::DisplaySceneAsync(SceneStart::GAME_SCENE);
}

} // namespace xb

#pragma once
// Between the menu and the game: backs the chosen slot's folder up, waits a
// moment and loads the game scene, whose start-up opens the season hub or the
// new-career screen. The back key does nothing here.

#include "ui/framework/AbstractScreen.h"

namespace xb {

class FrameTicker;

class LoadingScreen : public AbstractScreen {
    Q_OBJECT

public:
    explicit LoadingScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    // The loading screen reports no screen name.
    std::string GetScreenNameForAnalytics() const override { return {}; }
    void OnFrame() override {}

    // Copies the last slot's folder to its backup when the slot holds a
    // season; a failure is logged and loading goes on.
    static void BackUpLastSlot();

    QPointer<QQuickItem> LoadingText;
    float SecondsToWaitBeforeLoading = 1.0f;
    bool isReadyToGo = false;
    float timeBeforeLaunching = 0;

private:
    void CountDown(double deltaSeconds);

    FrameTicker* ticker_ = nullptr;
};

} // namespace xb

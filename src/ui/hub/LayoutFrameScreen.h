#pragma once
// The frame of a screen whose content comes with a later part of the game:
// its toolbar with the title and the back button, and a short note. The hub
// opens these routes, so every button of the hub leads somewhere already.

#include "ui/framework/AbstractScreen.h"

namespace xb {

class LayoutFrameScreen : public AbstractScreen {
    Q_OBJECT

public:
    LayoutFrameScreen(QQuickItem* root, std::string analyticsName, const std::string& titleKey);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return analyticsName_; }

    // The record the screen was opened with, none without one.
    const std::shared_ptr<INavigationArgs>& Args() const { return args_; }

private:
    std::string analyticsName_;
    std::shared_ptr<INavigationArgs> args_;
};

} // namespace xb

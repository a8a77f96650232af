#pragma once
// The frame an online mode's route shows until the mode's own screen is
// built: its title over a short word that the mode opens later, so a tap on
// the hub always lands somewhere and the back key returns to it.

#include "ui/online/AbstractMpScreen.h"

#include <string>

namespace xb {

class MpModeFrameScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    MpModeFrameScreen(QQuickItem* root, std::string titleKey);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_MODE"; }

private:
    std::string titleKey_;
};

} // namespace xb

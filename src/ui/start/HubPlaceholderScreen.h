#pragma once
// Stands on the season hub's route until the hub itself is built: the
// career's club, read from the current slot's summary.

#include "ui/framework/AbstractScreen.h"

namespace xb {

class HubPlaceholderScreen : public AbstractScreen {
    Q_OBJECT

public:
    explicit HubPlaceholderScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_NEXT_GAME"; }

    QPointer<QQuickItem> HubTeamLogo;
    QPointer<QQuickItem> HubTeamName;
};

} // namespace xb

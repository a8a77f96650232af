#pragma once
// The whole history of the user's guild, as cached when the screen opened;
// it asks the server for nothing.

#include "online/MpGuild.h"
#include "ui/online/AbstractMpScreen.h"

#include <memory>

namespace xb {

class MpRoadGuildHistoryScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpRoadGuildHistoryScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_ROAD_GUILD_HISTORY"; }

    QPointer<QQuickItem> Content;

private:
    void UpdateUi();

    std::shared_ptr<MpGuild> guild;
};

} // namespace xb

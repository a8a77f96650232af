#pragma once
// The guild directory: the guilds as the maker's server ranks them. A tap
// opens the guild's popup, whose join or attack action goes back to the
// screen below with the guild's tag; opened as a target picker, a tap picks
// the guild at once. The directory itself never joins nor attacks.

#include "online/MpGuild.h"
#include "ui/online/AbstractMpScreen.h"

#include <memory>
#include <vector>

namespace xb {

class MpGuildPopup;

class MpGuildsLeaderboardsScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpGuildsLeaderboardsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_ROAD_GUILD_LEADERBOARDS"; }

    Q_INVOKABLE void OnGuildClick(int index);

    const std::vector<MpGuild>& Guilds() const { return guilds_; }
    MpGuildPopup* Popup() const { return guildPopup; }

    QPointer<QQuickItem> Content;

private:
    void LoadLeaderboard();
    void OnLeaderboardLoaded(std::vector<MpGuild> guilds);
    void GoBackWith(const std::string& guildId, bool isPickingForAttack);

    std::shared_ptr<MpGuild> playerGuild;
    bool isPickingForAttack = false;
    std::vector<MpGuild> guilds_;
    std::string popupGuildId;
    MpGuildPopup* guildPopup = nullptr;
};

} // namespace xb

/*
 * Loads the ranked guilds on entry, shows them as rows and hands the tag of a chosen guild to the
 * screen below. OnNavigateTo starts LoadLeaderboard, and its reply fills guilds_ and the list's
 * model in the same order, so the index that a tapped row sends to OnGuildClick finds its guild. A
 * tap then either goes straight to GoBackWith or opens the popup, whose buttons act on
 * popupGuildId.
 */
#include "ui/online/road/MpGuildsLeaderboardsScreen.h"

#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ScreenManager.h"
#include "ui/online/road/MpGuildCell.h"
#include "ui/online/road/MpGuildPopup.h"

#include <QVariantList>
#include <stdexcept>

namespace xb {

MpGuildsLeaderboardsScreen::MpGuildsLeaderboardsScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
    // The popup's item is also the parent of its controller, so Qt deletes the controller with the
    // item. Without such an item guildPopup stays null and OnGuildClick opens nothing.
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("MpGuildPopup")))
        guildPopup = new MpGuildPopup(popup, popup);
    // Both handlers read popupGuildId when clicked, so they are bound once here and follow the
    // guild on show.
    ConnectClick("JoinButton", [this] { GoBackWith(popupGuildId, false); });
    ConnectClick("AttackButton", [this] { GoBackWith(popupGuildId, true); });
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpGuildsLeaderboardsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // Null arguments, or arguments of another type, leave the picking mode as it was.
    if (const auto request = std::dynamic_pointer_cast<MpGuildsLeaderboardsArgs>(args))
        isPickingForAttack = request->IsPickingForAttack;
    playerGuild = PellumService::GetPlayerGuild();
    SetVisible(Content, false);
    LoadLeaderboard();
}

void MpGuildsLeaderboardsScreen::LoadLeaderboard() {
    StartLoading(GetString("mp_road_guild_generic_loading"));
    const QPointer<MpGuildsLeaderboardsScreen> self(this);
    // The lambda uses self without a test, so a caller must know that the screen still exists: the
    // reply tests it first, and the call at the end of this method runs inside the screen itself.
    const auto fail = [self](const std::exception& e) {
        Logger::LogException(e);
        self->HideLoading();
        self->ToastWithTranslation("mp_gamescore_loading_error");
        self->Finish(true);
    };
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetGuildsLeaderboards(
            GetSessionId().value_or(""),
            [self, fail](const VelkornApiHelper::Task<std::vector<MpGuild>>& task) {
                if (!self) return;
                try {
                    auto list = task.get();
                    // A null list is thrown so that it ends like a failed task: logged, announced
                    // by a toast, and the screen closed.
                    if (!list) throw std::runtime_error("Result is null");
                    self->OnLeaderboardLoaded(std::move(*list));
                } catch (const std::exception& e) {
                    fail(e);
                }
            });
    });
    if (!started) fail(std::runtime_error("The guild directory could not be asked for"));
}

void MpGuildsLeaderboardsScreen::OnLeaderboardLoaded(std::vector<MpGuild> guilds) {
    HideLoading();
    if (!Content) return;
    SetVisible(Content, true);
    guilds_ = std::move(guilds);
    const int franchiseId = currentMpProfile ? currentMpProfile->franchiseId : -1;
    const auto translate = [this](const std::string& key) { return GetString(key); };
    QVariantList rows;
    // The rank is the place in the reply, counted from 1; nothing is sorted here, so the first
    // guild received is shown as number 1.
    int rank = 1;
    for (const auto& guild : guilds_) {
        const bool isOwned = playerGuild && playerGuild->GuildId == guild.GuildId;
        rows.push_back(MpGuildCell::SetGuild(PackagedAsset<MpFranchises>(), guild, rank++, isOwned,
                                             playerGuild != nullptr, franchiseId, translate));
    }
    Content->setProperty("model", rows);
}

void MpGuildsLeaderboardsScreen::OnGuildClick(int index) {
    if (index < 0 || index >= static_cast<int>(guilds_.size())) return;
    const MpGuild guild = guilds_[static_cast<std::size_t>(index)];
    if (isPickingForAttack) {
        GoBackWith(guild.GuildId, true);
        return;
    }
    if (!guildPopup) return;
    const int franchiseId = currentMpProfile ? currentMpProfile->franchiseId : -1;
    const bool isJoinable = MpGuildCell::IsJoinable(guild, playerGuild != nullptr, franchiseId);
    // An attack needs a guild of one's own, a different target, a loaded profile and no time left
    // in RoadNextGameTime.
    const bool canAttack = playerGuild && guild.GuildId != playerGuild->GuildId && currentMpProfile &&
                           currentMpProfile->RoadNextGameTime <= 0;
    // The popup's actions act for the guild it shows last, never for an earlier one.
    popupGuildId = guild.GuildId;
    guildPopup->SetGuild(guild, PackagedAsset<MpFranchises>(), isJoinable, canAttack);
}

void MpGuildsLeaderboardsScreen::GoBackWith(const std::string& guildId, bool pickedForAttack) {
    if (!ScreenManager) return;
    auto result = std::make_shared<MpJoinGuildResult>(guildId);
    result->IsPickingForAttack = pickedForAttack;
    ScreenManager->GoBack(true, std::move(result));
}

} // namespace xb

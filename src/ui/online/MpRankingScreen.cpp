/*
 * Loads a ranking, turns it into rows for the list and opens the profile card of a tapped row.
 * LoadRanking hands its result to a callback. ShowUsers keeps the list in shownUsers and builds
 * the model from it in the same order, which is how OnUserClick gets from a row index back to a
 * user.
 */
#include "ui/online/MpRankingScreen.h"

#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/MpLeaderboardCell.h"
#include "ui/online/MpProfilePopup.h"

#include <QVariantList>

namespace xb {

MpRankingScreen::MpRankingScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("MpProfilePopup")))
        profilePopup = new MpProfilePopup(popup, popup);
}

void MpRankingScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // Once the whole screen is built, so the layout sees the subclass's own calls.
    if (Root()) Root()->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpRankingScreen::LoadRanking(const std::string& leaderboardId,
                                  std::function<void(std::optional<Users>)> then) {
    const QPointer<MpRankingScreen> self(this);
    const auto onReply = [self, then](const VelkornApiHelper::Task<Users>& task) {
        // The reply can arrive after the screen is gone, and then the callback is dropped as well,
        // since it runs on this screen.
        if (!self) return;
        std::optional<Users> users;
        try {
            users = task.get();
            if (!users) Logger::LogError("The ranking came without a list");
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        then(std::move(users));
    };
    const bool started = StartRequest([&] {
        if (leaderboardId == WORLD_LEADERBOARD_ID)
            VelkornApiHelper::GetWorldRankingLeaderboard(GetSessionId().value_or(""), onReply);
        else
            VelkornApiHelper::GetLeaderboardData(GetSessionId().value_or(""), leaderboardId, onReply);
    });
    // Without a request there is no reply to wait for, so the callback gets its empty result here,
    // before LoadRanking returns.
    if (!started) then(std::nullopt);
}

void MpRankingScreen::ShowUsers(Users users, bool shouldShowTrophies) {
    shownUsers = std::move(users);
    const auto& franchises = PackagedAsset<MpFranchises>();
    const std::string ownTag = PlayfabService::GetInstance().GetGamerTag();
    const auto levels = GetStringArray("achievements_levels");
    const auto translate = [this](const std::string& key) { return GetString(key); };
    QVariantList rows;
    for (const auto& user : shownUsers)
        rows.push_back(
            MpLeaderboardCell::SetLeaderboardMpUser(franchises, user, shouldShowTrophies, ownTag, levels, translate));
    if (Content) {
        Content->setProperty("model", rows);
        Content->setVisible(true);
    }
}

void MpRankingScreen::OnUserClick(int index) {
    // With 20 users shown, 0 to 19 pass, while -1 and 20 are ignored. The sign has to be tested
    // before the cast below, which would turn -1 into a huge index.
    if (!profilePopup || index < 0 || index >= static_cast<int>(shownUsers.size())) return;
    profilePopup->Show(shownUsers[static_cast<std::size_t>(index)], true);
}

} // namespace xb

/*
 * Loads the ranking named by leaderboardId and shows its users under the loading layer; a load
 * without users shows a toast and closes the screen.
 */
#include "ui/online/MpPlayfabLeaderboardScreen.h"

#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"

namespace xb {

MpPlayfabLeaderboardScreen::MpPlayfabLeaderboardScreen(QQuickItem* root) : MpRankingScreen(root) {
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
}

void MpPlayfabLeaderboardScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    MpRankingScreen::OnNavigateTo(args, fromBack);
    // The record is read only on a forward opening. Coming back keeps the id already set and loads
    // that ranking again; a missing record or one of another type leaves the id as it was, at
    // first the world ranking.
    if (!fromBack)
        if (const auto record = std::dynamic_pointer_cast<MpLeaderboardArgs>(args))
            leaderboardId = record->LeaderboardId;
    if (leaderboardId == WORLD_LEADERBOARD_ID) SetText(ToolbarTitle, GetString("mp_world_best_long"));
    SetVisible(Content, false);
    StartLoading({});
    const QPointer<MpPlayfabLeaderboardScreen> self(this);
    LoadRanking(leaderboardId, [self](std::optional<Users> users) {
        if (!self) return;
        self->HideLoading();
        if (!users) {
            self->ToastWithTranslation("mp_gamescore_loading_error");
            self->Finish(true);
            return;
        }
        self->ShowUsers(std::move(*users), self->leaderboardId != ROAD_TRIP_LEADERBOARD_ID);
    });
}

} // namespace xb

/*
 * Switches the ranking list between tabs, with UpdateUi as the common path for a new visit and a
 * tab change. It hides the old content, then draws the tab's cached list or starts a load that
 * carries the tab's index with it.
 */
#include "ui/online/MpLeaderboardsScreen.h"

#include "ui/framework/ItemProperties.h"

namespace xb {

MpLeaderboardsScreen::MpLeaderboardsScreen(QQuickItem* root) : MpRankingScreen(root) {
    BindWidget(ErrorLayout, "ErrorLayout");
    BindWidget(Tabs, "Tabs");
}

void MpLeaderboardsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    MpRankingScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) UpdateUi();
}

void MpLeaderboardsScreen::UpdateTabIndex(int index) {
    // Keeps the selected tab a valid index into LEADERBOARDS, which LoadLeaderboard reads without
    // a further check.
    if (index < 0 || index >= static_cast<int>(LEADERBOARDS.size())) return;
    SelectedTabIndex = index;
    UpdateUi();
}

void MpLeaderboardsScreen::UpdateUi() {
    if (Tabs) Tabs->setProperty("selected", SelectedTabIndex);
    SetVisible(Content, false);
    SetVisible(ErrorLayout, false);
    if (const auto cached = mapCacheIndexAndResult.find(SelectedTabIndex); cached != mapCacheIndexAndResult.end()) {
        ShowUsers(cached->second, false);
        return;
    }
    LoadLeaderboard();
}

void MpLeaderboardsScreen::LoadLeaderboard() {
    // Copied because the selection may change before the answer comes.
    const int index = SelectedTabIndex;
    StartLoading({});
    const QPointer<MpLeaderboardsScreen> self(this);
    LoadRanking(LEADERBOARDS[static_cast<std::size_t>(index)], [self, index](std::optional<Users> users) {
        if (!self) return;
        self->HideLoading();
        if (!users) {
            self->ToastWithTranslation("mp_gamescore_loading_error");
            // The toast appears for a failure on any tab, but the error view would cover another
            // tab's list, so it needs a matching index.
            if (index == self->SelectedTabIndex) SetVisible(self->ErrorLayout, true);
            return;
        }
        self->OnLeaderboardLoaded(index, std::move(*users));
    });
}

void MpLeaderboardsScreen::OnLeaderboardLoaded(int index, Users users) {
    // Returning before the insert means a dropped list is not cached either; selecting that tab
    // again sends a new request.
    if (index != SelectedTabIndex || !Content) return;
    // The map gets its copy first, because the next line moves the users away.
    mapCacheIndexAndResult.emplace(index, users);
    ShowUsers(std::move(users), false);
}

} // namespace xb

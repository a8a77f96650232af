#pragma once
// The six online rankings in tabs. Each tab's list is kept for the visit,
// so coming back to a tab shows it without a request, and a list that
// arrives for a tab no longer selected is dropped.

#include "ui/online/MpRankingScreen.h"

#include <array>
#include <map>

namespace xb {

class MpLeaderboardsScreen : public MpRankingScreen {
    Q_OBJECT

public:
    static constexpr std::array<const char*, 6> LEADERBOARDS = {"world",        "mostWins",     "pitcherScore",
                                                                "batterScore",  "mostHomeruns", "mostRunsScored"};

    explicit MpLeaderboardsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_LEADERBOARD"; }

    Q_INVOKABLE void UpdateTabIndex(int index);
    int SelectedTabIndex = 0;
    bool IsCached(int index) const { return mapCacheIndexAndResult.contains(index); }

    QPointer<QQuickItem> ErrorLayout;
    QPointer<QQuickItem> Tabs;

private:
    void UpdateUi();
    void LoadLeaderboard();
    void OnLeaderboardLoaded(int index, Users users);

    std::map<int, Users> mapCacheIndexAndResult;
};

} // namespace xb

#pragma once
// The season leaderboards: six statistics of the single-player game, up to
// twenty backend entries around the user each, once the user agreed to
// share his results. The first result of a visit looks for a reward item to
// claim. Each tab's result is kept for the visit; a result for a tab no
// longer selected is dropped.

#include "online/PlayfabService.h"
#include "state/GameSettings.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace xb {

class LeaderboardsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    using Entries = std::vector<PlayfabService::LeaderboardEntry>;

    explicit LeaderboardsScreen(QQuickItem* root);
    ~LeaderboardsScreen() override;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_LEADERBOARDS"; }

    Q_INVOKABLE void UpdateTabIndex(int index);
    Q_INVOKABLE void OnUserClick(int index);
    void OnAcceptClick();
    void OnConsumeItemClick();
    void OnLeaderboardLoaded(int index, const Entries& entries);
    void OnLeaderboardLoadingError(int index);

    int SelectedTabIndex = 0;
    const std::optional<PlayfabService::InventoryItem>& ItemToConsume() const { return itemToConsume; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> LoadingScreen;
    QPointer<QQuickItem> ErrorLayout;
    QPointer<QQuickItem> AgreementLayout;
    QPointer<QQuickItem> RewardLayout;
    QPointer<QQuickItem> Tabs;

private:
    class Listener;

    void UpdateUi();
    void ShowEntries(const Entries& entries);

    std::shared_ptr<GameSettings> settings;
    std::map<int, Entries> mapCacheIndexAndResult;
    Entries shownEntries;
    std::optional<PlayfabService::InventoryItem> itemToConsume;
    bool hasMadeFirstLoading = false;
    std::shared_ptr<Listener> listener;
};

} // namespace xb

#pragma once
// Every club of the league ranked by one team statistic per tab; a tap on a
// club opens its roster.

#include "ui/framework/AbstractPlayerScreen.h"

#include <vector>

namespace xb {

class TeamRankingListModel;

class TeamRankingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit TeamRankingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TEAM_RANKINGS"; }

    void UpdateUi();
    void UpdateSelectorsUi();
    void UpdateTabIndex(int index);
    void OnTeamClick(int row);
    int SelectedTabIndex = 0;

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> ContentCanvas;
    std::vector<QPointer<QQuickItem>> ToolbarItemSelectors;
    std::vector<QPointer<QQuickItem>> ToolbarItemLabels;

private:
    TeamRankingListModel* model_ = nullptr;
};

} // namespace xb

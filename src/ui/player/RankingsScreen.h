#pragma once
// The league's leaders of one statistic of the current season, batters or
// pitchers, one tab per statistic. A row opens the player's card.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <vector>

namespace xb {

class BaseballSeason;
class RankingsListModel;

class RankingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int TABS = 10;

    explicit RankingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_RANKINGS"; }

    void UpdateTabIndex(int index);
    void UpdateUi();
    void UpdateSelectorsUi();
    const RankingsListModel& Rows() const { return *rows_; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> ContentCanvas;
    std::vector<QPointer<QQuickItem>> ToolbarItemSelectors;
    std::vector<QPointer<QQuickItem>> ToolbarItemLabels;
    QPointer<QObject> TransitionAnimation;
    int MaxPlayersToDisplay = 32;
    int SelectedTabIndex = 0;
    bool IsForBatters = true;

private:
    std::shared_ptr<BaseballSeason> Season() const;
    void OnRowClick(int row);

    RankingsListModel* rows_ = nullptr;
};

} // namespace xb

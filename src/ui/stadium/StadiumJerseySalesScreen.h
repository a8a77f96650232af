#pragma once
// This season's jersey sales: the user's club (its total and each player's)
// or the league's best sellers.

#include "ui/stadium/StadiumBaseScreen.h"

#include <QVariantMap>
#include <vector>

namespace xb {

class StadiumJerseySalesScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int TABS = 2;
    static constexpr int TAB_TEAM = 0;
    static constexpr int JERSEY_SALES_RANKING = 5;

    explicit StadiumJerseySalesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STADIUM_JERSEY_SALES"; }

    void UpdateUi();
    void UpdateTabIndex(int index);
    void UpdateSelectorsUi();
    void OnTeamRankingsClick();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;
    QPointer<QObject> TransitionAnimation;
    std::vector<QPointer<QQuickItem>> ToolbarItemSelectors;
    std::vector<QPointer<QQuickItem>> ToolbarItemLabels;
    int selectedTabIndex = TAB_TEAM;
    // The player of each row; empty for the total.
    std::vector<std::string> rowPlayerIds;

public slots:
    void OnRowTapped(int row);
    void OnTabClicked(int index) { UpdateTabIndex(index); }

private:
    QVariantMap SalesRow(const std::string& label, int count, const std::string& playerId,
                         bool shouldBeHighlighted, int rank);
};

} // namespace xb

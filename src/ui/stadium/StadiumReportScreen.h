#pragma once
// The ballpark's season report: its crowds, its places in the league's
// rankings, its funds, the card of its next extension and the way to its
// price levels.

#include "ui/stadium/StadiumBaseScreen.h"

namespace xb {

class StadiumPricesSheet;

class StadiumReportScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    explicit StadiumReportScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STADIUM_REPORT"; }

    void updateUi();
    void UpdateAttendanceUi();
    void UpdateRankingsUi();
    void UpdateMoneyUi();
    void UpdateExtensionUi();
    void OnExtensionBuildClick();
    void OnRankingsClick() { NavigateToScreen("Stadium/StadiumRankings"); }
    void OnEditPricesClick();
    void OnValidatePricesClick();

    QPointer<QQuickItem> AttendanceLastGame;
    QPointer<QQuickItem> AttendanceAverage;
    QPointer<QQuickItem> AttendanceSeasonTicketHolders;
    QPointer<QQuickItem> MoneyEarned;
    QPointer<QQuickItem> MoneyOpinion;
    QPointer<QQuickItem> RankingsAttendanceLabel;
    QPointer<QQuickItem> RankingsFoodLabel;
    QPointer<QQuickItem> FamilyLabel;
    QPointer<QQuickItem> RankingsShoppingLabel;
    QPointer<QQuickItem> StadiumExtensionLabel;
    QPointer<QQuickItem> StadiumExtensionCard;
    QPointer<QQuickItem> StadiumExtensionBuildButton;
    StadiumPricesSheet* PricesSheet = nullptr;

private:
    bool IsOffseason() const;
};

} // namespace xb

#pragma once
// Every game of one league day, the club's first, with buttons for the
// previous and the next day. It opens on the last day played.

#include "sports/baseball/ScheduleRows.h"
#include "ui/framework/AbstractPlayerScreen.h"

namespace xb {

class ScheduleScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit ScheduleScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SCHEDULE"; }
    void UpdateUi();
    void OnPreviousDayClick();
    void OnNextDayClick();
    void OnGameScoreClick(const BaseballGameScore& gamescore);

    Q_INVOKABLE void BindRow(QQuickItem* row, int index);
    Q_INVOKABLE void OnRowClick(int index);

    int CurrentDay() const { return currentDay; }
    const std::vector<ScheduleRows::Row>& Rows() const { return rows_; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> CurrentDayLabel;
    QPointer<QQuickItem> NoGamesMessage;

private:
    int currentDay = 0;
    std::vector<ScheduleRows::Row> rows_;
};

} // namespace xb

#pragma once
// The user club's whole season, one row per game, with section titles for
// today, the calendar's milestones and the end of the season; it opens
// scrolled to today. Played games open their score.

#include "sports/baseball/ScheduleRows.h"
#include "ui/framework/AbstractPlayerScreen.h"

namespace xb {

class CoachScheduleScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit CoachScheduleScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SCHEDULE_COACH"; }
    void UpdateUi();

    Q_INVOKABLE void BindRow(QQuickItem* row, int index);
    Q_INVOKABLE void OnRowClick(int index);
    void OnGameScoreClick(const BaseballGameDay& gameday, const BaseballGameScore& gamescore);

    const std::vector<ScheduleRows::Row>& Rows() const { return rows_; }

    QPointer<QQuickItem> ScrollView;

private:
    std::vector<ScheduleRows::Row> rows_;
};

} // namespace xb

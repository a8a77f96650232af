#pragma once
// The league's all-time records of batters and pitchers, worked out from the
// stored finished seasons on the worker pool when the screen is first shown.
// A career record's row opens its holder's card.

#include "sports/baseball/LeagueRecordsBook.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/history/StoredSeasonsQuery.h"

#include <string>
#include <vector>

namespace xb {

class LeagueRecordsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit LeagueRecordsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_LEAGUE_RECORDS"; }

    // One row of the list: a section title or a record.
    struct Row {
        std::string title;
        LeagueRecord record;
        bool isSection = false;
    };

    // A row of the list was made or moved: it shows the row now at `index`.
    Q_INVOKABLE void BindRow(QQuickItem* row, int index);
    // The record holder's card: his league team, the free agents or the hall
    // of fame; nothing for a player who has left the league.
    void OnCellClick(const std::string& playerId);
    // A tap on the row at `index`: a career record opens its holder's card.
    Q_INVOKABLE void OnRowClick(int index);

    bool IsLoading() const { return query_.IsRunning(); }
    const std::vector<Row>& Rows() const { return rows_; }

    QPointer<QQuickItem> NoHistoryMessage;
    QPointer<QQuickItem> Content;

private:
    void UpdateUi(const LeagueRecordsBook& book, bool hasHistory);

    StoredSeasonsQuery query_;
    std::vector<Row> rows_;
};

} // namespace xb

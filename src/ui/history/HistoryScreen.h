#pragma once
// Every finished season of the league, newest first, one card each. The
// stored seasons are read on the worker pool when the screen is first shown;
// each card is filled as it scrolls into view.

#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/history/StoredSeasonsQuery.h"

namespace xb {

class HistoryScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit HistoryScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HISTORY"; }

    Q_INVOKABLE void BindRow(QQuickItem* row, int index);

    bool IsLoading() const { return query_.IsRunning(); }
    // Newest first.
    const StoredSeasonsQuery::Seasons& History() const { return listHistory; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> NoHistoryMessage;

private:
    void UpdateUi();

    StoredSeasonsQuery query_;
    StoredSeasonsQuery::Seasons listHistory;
};

} // namespace xb

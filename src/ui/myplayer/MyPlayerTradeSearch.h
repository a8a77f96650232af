#pragma once
// The league search for trade candidates, run on the worker pool under a
// modal wait: its overlay takes every touch and a key filter on the app
// every key, the back key included, so nothing can write the season while
// the search reads it. The answer reaches only a living owner, and only the
// answer of its latest search.

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <vector>

namespace xb {

class MyPlayerTradeSearch : public QObject {
    Q_OBJECT

public:
    using Candidates = std::vector<std::shared_ptr<BaseballPlayer>>;

    // `waitOverlay` is shown while a search runs; it belongs to the owner's layout.
    MyPlayerTradeSearch(QQuickItem* waitOverlay, QObject* parent);
    ~MyPlayerTradeSearch() override;

    // The players of other clubs that `team` could get for `player` alone;
    // `then` runs on the main thread with them (none when the search failed).
    // False, with nothing started, without a worker pool.
    bool Start(std::shared_ptr<const BaseballTeam> team, std::shared_ptr<BaseballPlayer> player,
               std::shared_ptr<const BaseballSeason> season, int maxResults,
               std::function<void(const Candidates&)> then);
    bool IsWaiting() const { return isWaiting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetWaiting(bool waiting);

    QPointer<QQuickItem> overlay;
    bool isFiltering = false;
    bool isWaiting = false;
    int generation = 0;
};

} // namespace xb

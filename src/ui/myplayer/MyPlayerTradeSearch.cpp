/*
 * Start hands the trade search to the worker pool, and UiTasks::WhenReady brings the result back
 * to a lambda that drops an outdated answer, ends the wait and calls the owner. SetWaiting alone
 * changes the waiting flag, the overlay and the key filter, so the three move together. While the
 * flag is set, eventFilter swallows key events before their receivers see them.
 */
#include "ui/myplayer/MyPlayerTradeSearch.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballTrader.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "ui/framework/UiTasks.h"

#include <QCoreApplication>
#include <QEvent>

namespace xb {

MyPlayerTradeSearch::MyPlayerTradeSearch(QQuickItem* waitOverlay, QObject* parent)
    : QObject(parent), overlay(waitOverlay) {}

MyPlayerTradeSearch::~MyPlayerTradeSearch() {
    if (isFiltering) QCoreApplication::instance()->removeEventFilter(this);
}

bool MyPlayerTradeSearch::Start(std::shared_ptr<const BaseballTeam> team,
                                std::shared_ptr<BaseballPlayer> player,
                                std::shared_ptr<const BaseballSeason> season, int maxResults,
                                std::function<void(const Candidates&)> then) {
    if (!team || !player || !season) return false;
    std::shared_ptr<WorkerPool> pool;
    try {
        pool = VornEngine::TaskPool();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return false;
    }
    // A start takes a new number, and the callback compares its copy with the current one. If
    // search 1 still runs when search 2 starts, generation is 2, so the answer of 1 is dropped and
    // the wait stays up for 2.
    const int searchId = ++generation;
    std::shared_future<Candidates> search =
        BaseballTrader::TradeAroundGivenPlayer(std::move(team), std::move(player), std::move(season),
                                               maxResults, *pool)
            .share();
    SetWaiting(true);
    UiTasks::WhenReady<Candidates>(this, search, [this, searchId, then = std::move(then)](const auto& found) {
        if (searchId != generation) return;
        Candidates candidates;
        // get() rethrows what the search threw; `candidates` then stays empty and the owner is
        // still called.
        try {
            candidates = found.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        // The wait ends before the owner hears the answer, so an owner that starts another search
        // from `then` keeps that one's wait.
        SetWaiting(false);
        then(candidates);
    });
    return true;
}

void MyPlayerTradeSearch::SetWaiting(bool waiting) {
    isWaiting = waiting;
    if (overlay) overlay->setVisible(waiting);
    QCoreApplication* app = QCoreApplication::instance();
    // A second search during a wait finds the filter already installed and leaves it in place.
    if (!app || waiting == isFiltering) return;
    // Installed after the screen stack's, the filter sees each key before it does.
    if (waiting)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
    isFiltering = waiting;
}

bool MyPlayerTradeSearch::eventFilter(QObject* watched, QEvent* event) {
    if (isWaiting) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace xb

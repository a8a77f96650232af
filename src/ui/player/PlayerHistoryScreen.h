#pragma once
// A player's past seasons, newest first: the last 3 seasons of the save are
// examined at first (9 for a hall-of-famer), then 7 and 20 on request, and
// a season whose yearly snapshot does not hold him leaves no row. The
// snapshots are read on the worker pool; an answer older than the latest
// request is dropped.

#include "sports/baseball/BaseballSeasonStatsHistory.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <cstdint>
#include <memory>
#include <vector>

class QQmlComponent;

namespace xb {

class PlayerHistoryScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int HISTORY_YEARS = 3;
    static constexpr int MORE_HISTORY = 7;
    static constexpr int MAX_HISTORY = 20;
    static constexpr int HOF_HISTORY_FACTOR = 3;
    static constexpr int CLOSE_DELAY_MS = 16;

    // The snapshots to show, newest first, and whether the season just
    // beyond them also holds the player.
    struct History {
        std::vector<std::shared_ptr<BaseballSeasonStatsHistory>> Seasons;
        bool HasOlderSeason = false;
    };

    explicit PlayerHistoryScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PLAYER_HISTORY"; }

    // Seasons seasonsCount - 1 down to seasonsCount - 1 - historyToDisplay;
    // safe on any thread.
    static History LoadHistory(int seasonsCount, int historyToDisplay, const std::string& playerId);
    void UpdateUi();
    // Ignored while a load runs: the range it widens is the one being read.
    void OnLoadMoreClick();
    bool IsLoading() const { return isLoading_; }
    int HistoryToDisplay() const { return historyToDisplay; }

    QPointer<QQuickItem> ToolbarTitle;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyHistoryCard;
    QPointer<QQuickItem> EmptyHistoryText;
    QPointer<QQmlComponent> SeasonHistoryCellTemplate;
    QPointer<QQmlComponent> LoadMoreCellTemplate;

private:
    void Draw(const History& history);
    void CloseSoon();

    std::shared_ptr<BaseballTeam> selectedTeam;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    int historyToDisplay = HISTORY_YEARS;
    int maxKnownHistory = 0;
    std::uint64_t generation_ = 0;
    bool isLoading_ = false;
};

} // namespace xb

#pragma once
// One row of the box score: a player's name and six numbers, or a total.

#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/GameHit.h"
#include "ui/framework/VelkornComponent.h"

#include <memory>
#include <span>

namespace xb {

class BoxscoreCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit BoxscoreCell(QQuickItem* root, QObject* parent = nullptr);

    void SetPlayer(const std::shared_ptr<BaseballPlayer>& player);
    // At-bats, hits, runs, runs batted in, home runs, strikeouts.
    void UpdateStatsForBatter(std::span<const GameHit> listHits);
    // Innings, hits, runs, walks, home runs, strikeouts.
    void UpdateStatsForPitchers(std::span<const GameHit> listHits, int outs);
    void SetStats(const std::string& name, const std::vector<std::string>& stats);

    QPointer<QQuickItem> CellBackground;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> Stat1;
    QPointer<QQuickItem> Stat2;
    QPointer<QQuickItem> Stat3;
    QPointer<QQuickItem> Stat4;
    QPointer<QQuickItem> Stat5;
    QPointer<QQuickItem> Stat6;
    std::shared_ptr<BaseballPlayer> Player;
};

} // namespace xb

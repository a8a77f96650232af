#pragma once
// The roster row of a baseball player, shared by every roster list: name and
// position (in roster mode with the contract or asking price), three or four
// statistic columns of the user's choice, the level badge, morale and energy
// bars. The row holds no action of its own: each host connects its tap.

#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/RosterColumns.h"
#include "ui/framework/VelkornComponent.h"
#include "ui/player/ITradeRowsHost.h"

#include <QColor>
#include <memory>
#include <optional>

namespace xb {

class LineupCell : public VelkornComponent {
    Q_OBJECT

public:
    LineupCell(QQuickItem* root, QObject* parent);

    void SetPlayer(const std::shared_ptr<BaseballPlayer>& player, const QColor& color, bool isInLineup,
                   bool isRosterMode, bool isFreeAgent, int statsDisplay,
                   const std::optional<RosterColumns::Config>& playerStatsDisplayConfig, bool isCollegeMode);
    // Hides the four columns.
    void SetMinorTeamMode();
    // After SetPlayer: the name with position and contract money, no
    // columns, and the remove button that hands the player to `tradesScreen`.
    void SetTradeMode(ITradeRowsHost* tradesScreen);
    // Shows the remove button for `tradesScreen`, nothing else.
    void EnableClearButton(ITradeRowsHost* tradesScreen);
    void OnClearClick();

    QPointer<QQuickItem> CellBackground;
    QPointer<QQuickItem> EnergyBar;
    QPointer<QQuickItem> MoraleBar;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> LevelImage;
    QPointer<QQuickItem> LevelImageButton;
    QPointer<QQuickItem> LineupDottedLine;
    QPointer<QQuickItem> Stat1;
    QPointer<QQuickItem> Stat2;
    QPointer<QQuickItem> Stat3;
    QPointer<QQuickItem> Stat4;
    QPointer<QQuickItem> ClearButton;

    std::shared_ptr<BaseballPlayer> Player;

private:
    ITradeRowsHost* tradesScreen = nullptr;
    void UpdateBackground(bool isInLineup);
    void UpdateEnergyBars(const BaseballPlayer& player);
};

} // namespace xb

#pragma once
// The batter and the pitcher of the live game with their lines of today, the
// outs, the bases diagram and the in-game buttons the moment allows.

#include "baseball/BaseballGame.h"
#include "ui/framework/VelkornComponent.h"

#include <string>

namespace xb {

class GameProgressView : public VelkornComponent {
    Q_OBJECT

public:
    GameProgressView(QQuickItem* root, QObject* parent);

    // The mound visit is offered while the coach's team pitches, the pinch
    // hitter while it bats.
    void UpdateUi(const BaseballGame& game, bool isPlayByPlay);

    QPointer<QQuickItem> CurrentHomePlayerName;
    QPointer<QQuickItem> CurrentHomePlayerStats;
    QPointer<QQuickItem> CurrentHomePlayerRole;
    QPointer<QQuickItem> CurrentAwayPlayerName;
    QPointer<QQuickItem> CurrentAwayPlayerStats;
    QPointer<QQuickItem> CurrentAwayPlayerRole;
    QPointer<QQuickItem> OutsLabel;
    QPointer<QQuickItem> FieldImage;
    QPointer<QQuickItem> NextPlayButton;
    QPointer<QQuickItem> BullpenButton;
    QPointer<QQuickItem> MoundVisitButton;
    QPointer<QQuickItem> PinchHitButton;

private:
    void SetSlot(QQuickItem* name, QQuickItem* stats, QQuickItem* role, const BaseballPlayer* player,
                 const std::string& line, const BaseballTeam& team, bool isBatter);
};

} // namespace xb

#pragma once
// The batter and the pitcher of the live game with their lines of today, the
// outs, the bases diagram and the in-game buttons the moment allows.

#include "sports/baseball/BaseballGame.h"
#include "ui/framework/VelkornComponent.h"

#include <string>

namespace xb {

class AbstractScreen;

class GameProgressView : public VelkornComponent {
    Q_OBJECT

public:
    // `gameScreen` opens the card of a tapped batter or pitcher.
    GameProgressView(QQuickItem* root, AbstractScreen* gameScreen);

    // The mound visit is offered while the coach's team pitches, the pinch
    // hitter while it bats.
    void UpdateUi(const BaseballGame& game, bool isPlayByPlay);

    QPointer<QQuickItem> CurrentHomePlayerButton;
    QPointer<QQuickItem> CurrentHomePlayerIcon;
    QPointer<QQuickItem> CurrentHomePlayerName;
    QPointer<QQuickItem> CurrentHomePlayerStats;
    QPointer<QQuickItem> CurrentHomePlayerRole;
    QPointer<QQuickItem> CurrentAwayPlayerButton;
    QPointer<QQuickItem> CurrentAwayPlayerIcon;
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
    struct Slot {
        QQuickItem* icon;
        QQuickItem* name;
        QQuickItem* stats;
        QQuickItem* role;
        // Who a tap on the slot shows: his club's and his own id.
        std::string teamId;
        std::string playerId;
    };

    void SetSlot(Slot& slot, const BaseballPlayer* player, const std::string& line, const BaseballTeam& team,
                 bool isBatter);
    void OnSlotClick(const Slot& slot);

    QPointer<AbstractScreen> gameScreen;
    Slot homeSlot{};
    Slot awaySlot{};
};

} // namespace xb

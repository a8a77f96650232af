#pragma once
// One row of the school roster: the player's position, name and average
// rating, and the swap button that only a rostered batter has. The roster
// screen wires the row's button.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class BaseballPlayer;
class HighSchoolPlayer;

class HighSchoolLineupCell : public VelkornComponent {
    Q_OBJECT

public:
    // Belongs to the row's item.
    explicit HighSchoolLineupCell(QQuickItem* root);

    void SetPlayer(const BaseballPlayer& player, HighSchoolPlayer& hsPlayer, bool isFreeAgent);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> PlayerPosition;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerRating;
    QPointer<QQuickItem> SwapButton;
};

} // namespace xb

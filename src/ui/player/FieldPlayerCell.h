#pragma once
// One spot on the field: its position caption and the lineup batter who
// plays it, bold at his preferred position.

#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <memory>
#include <string>

namespace xb {

class FieldPlayerCell : public VelkornComponent {
    Q_OBJECT

public:
    // `Position` comes from the layout's "position" property.
    FieldPlayerCell(QQuickItem* root, QObject* parent);

    // The cell keeps what it showed when nobody of the lineup plays its spot.
    void SetPlayerFromTeam(const BaseballTeam& team, const QColor& teamColor);

    std::string Position;
    std::shared_ptr<BaseballBatter> Player;
    QPointer<QQuickItem> PositionCircle;
    QPointer<QQuickItem> PositionLabel;
    QPointer<QQuickItem> PlayerLabel;
};

} // namespace xb

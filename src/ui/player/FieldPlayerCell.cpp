/*
 * Fills one field spot from a team's lineup. The spot's position is read once from the layout at
 * construction and is the key for every later lookup, so a cell always stands for the same
 * position.
 */
#include "ui/player/FieldPlayerCell.h"

#include "model/Logger.h"
#include "sports/baseball/FieldPositions.h"

#include <QQmlProperty>

namespace xb {

FieldPlayerCell::FieldPlayerCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(PositionCircle, "PositionCircle");
    BindWidget(PositionLabel, "PositionLabel", WidgetKind::Text);
    BindWidget(PlayerLabel, "PlayerLabel", WidgetKind::Text);
    if (root) Position = root->property("position").toString().toStdString();
}

void FieldPlayerCell::SetPlayerFromTeam(const BaseballTeam& team, const QColor& teamColor) {
    // Caption and colour are set before the lookup, so they are refreshed even for a spot nobody
    // plays.
    if (PositionLabel) PositionLabel->setProperty("text", QString::fromStdString(Position));
    if (PositionCircle) PositionCircle->setProperty("color", teamColor);
    const auto batter = FieldPositions::BatterAt(team, Position);
    if (!batter) {
        Logger::Log("No player found at position " + Position);
        return;
    }
    Player = batter;
    const bool atPreferred = batter->preferedPosition == Position;
    if (PlayerLabel) {
        PlayerLabel->setProperty("text", QString::fromStdString(FieldPositions::CellLabel(*batter, Position)));
        // The bold flag belongs to the grouped font property, which setProperty cannot reach by a
        // dotted name; QQmlProperty resolves the path.
        QQmlProperty::write(PlayerLabel, QStringLiteral("font.bold"), atPreferred);
    }
    if (PositionLabel) QQmlProperty::write(PositionLabel, QStringLiteral("font.bold"), atPreferred);
}

} // namespace xb

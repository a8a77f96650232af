/*
 * Copies a player's data into the properties of a QML row, which is named by prefix and player id
 * so that different prefixes keep lists apart.
 */
#include "ui/sports/basketball/BasketballPlayerRow.h"

#include "model/SportPlayerLabels.h"
#include "sports/basketball/BasketballPlayer.h"

#include <QQuickItem>
#include <algorithm>

namespace xb {

void BasketballPlayerRow::Fill(QQuickItem& row, const char* prefix, const BasketballPlayer& player,
                               const std::vector<std::string>& positionAcronyms) {
    row.setObjectName(QString::fromLatin1(prefix) + QString::fromStdString(player.Id));
    row.setProperty("playerName", QString::fromStdString(player.Name));
    row.setProperty("position",
                    QString::fromStdString(SportPlayerLabels::ElementOf(positionAcronyms, player.Position)));
    row.setProperty("rating", QString::fromStdString(player.GetFormattedRating()));
    // At least 1, so a full energy of zero cannot divide by zero. 30 of 40 gives 0.75, and 45 of
    // 40 is held at 1.0.
    const int full = std::max(1, player.GetFullGameEnergy());
    row.setProperty("energy", std::clamp(static_cast<double>(player.GameEnergy) / full, 0.0, 1.0));
}

} // namespace xb

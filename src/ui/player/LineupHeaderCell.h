#pragma once
// The captions above a list of roster rows, each over the column that shows
// the same chosen statistic.

#include "model/PlayerProfile.h"
#include "ui/framework/VelkornComponent.h"

#include <vector>

namespace xb {

class LineupHeaderCell : public VelkornComponent {
    Q_OBJECT

public:
    LineupHeaderCell(QQuickItem* root, QObject* parent);

    // Captions 0 to 2 of the three chosen batter codes, caption 3 of the favourite.
    void UpdateUiForBatters(const PlayerProfile* playerProfile);
    // Captions 0 to 2 of the three chosen pitcher codes.
    void UpdateUiForPitchers(const PlayerProfile* playerProfile);

    std::vector<QPointer<QQuickItem>> StatsHeaderLabels;
};

} // namespace xb

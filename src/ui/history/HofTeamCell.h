#pragma once
// A team of the hall of fame: its crest and name over one row per player
// inducted under it.

#include "ui/history/HofPlayerCell.h"

#include <vector>

class QQmlComponent;

namespace xb {

class HofTeamCell : public VelkornComponent {
    Q_OBJECT

public:
    HofTeamCell(QQuickItem* root, QObject* parent);

    void SetTeamAndPlayers(const std::shared_ptr<SportsTeam>& team,
                           const std::vector<std::shared_ptr<SportsPlayer>>& players,
                           const HofPlayerCell::ClickCallback& clickCallback);

    QPointer<QQuickItem> TeamImage;
    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> PlayersContainer;

private:
    QPointer<QQmlComponent> playerCellTemplate;
};

} // namespace xb

#pragma once
// One league leader: the club's logo, the statistic's title in the club's
// colour, the player's name and the value. A tap on the logo's button opens
// the player's card.

#include "sports/baseball/SeasonStatsBoard.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class AbstractScreen;

class SeasonStatsCell : public VelkornComponent {
    Q_OBJECT

public:
    // `prefix` names the widgets: prefix + "TeamLogo", "Title", "Label", "Stats".
    SeasonStatsCell(QQuickItem* root, QObject* parent, const char* prefix = "");

    void SetStatsUi(AbstractScreen* parent, const SeasonStatsBoard::LeaderLine& leader);

    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> Title;
    QPointer<QQuickItem> Label;
    QPointer<QQuickItem> Stats;

private:
    QPointer<AbstractScreen> parentScreen_;
    SeasonStatsBoard::LeaderLine leader_;
};

} // namespace xb

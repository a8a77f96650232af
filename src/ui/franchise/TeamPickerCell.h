#pragma once
// One row of the team picker: the club's colour band, crest, complete name
// and payroll room.

#include "model/SportsTeam.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class TeamPickerCell : public VelkornComponent {
    Q_OBJECT

public:
    TeamPickerCell(QQuickItem* root, QObject* parent);

    void SetTeam(const SportsTeam& team);

    QPointer<QQuickItem> TeamBackground;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> TeamPayroll;
};

} // namespace xb

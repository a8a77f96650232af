#pragma once
// One street team of the street screen: its name and line over its colour,
// with its picture; the user's bench plays in the user's colours and logo.

#include "ui/framework/VelkornComponent.h"

namespace xb {

struct BlacktopTeam;
class SportsTeam;

class BlacktopCell : public VelkornComponent {
    Q_OBJECT

public:
    BlacktopCell(QQuickItem* root, QObject* parent);

    void SetTeam(const BlacktopTeam& team, const SportsTeam& coachTeam);

    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> TeamDescription;
    QPointer<QQuickItem> TeamBackground;
    QPointer<QQuickItem> TeamImage;
};

} // namespace xb

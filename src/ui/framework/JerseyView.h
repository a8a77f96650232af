#pragma once
// A team's jersey in three separately tinted layers: the body, the sleeves and
// collar, and the piping.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class SportsTeam;

class JerseyView : public VelkornComponent {
    Q_OBJECT

public:
    explicit JerseyView(QQuickItem* root, QObject* parent = nullptr);

    // The team's jersey colours when it has them (a code that does not parse
    // is transparent), else its team colour on the body alone.
    void DisplayTeamJersey(const SportsTeam& team);
    // Patterns are not drawn.
    void UpdateJerseyPattern(int) {}

    QPointer<QQuickItem> JerseyBase;
    QPointer<QQuickItem> JerseyColor;
    QPointer<QQuickItem> JerseyAccent;
};

} // namespace xb

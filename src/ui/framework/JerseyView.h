#pragma once
// A team's jersey in three separately tinted layers: the body, the sleeves and
// collar, and the piping, with an optional pattern over the body in the
// sleeves' colour.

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
    // The packaged patterns, numbered from 1.
    static constexpr int PATTERN_COUNT = 5;

    // 0, or a number past the packaged patterns, shows none.
    void UpdateJerseyPattern(int pattern);

    QPointer<QQuickItem> JerseyBase;
    QPointer<QQuickItem> JerseyColor;
    QPointer<QQuickItem> JerseyAccent;
    // One picture layer that shows the chosen pattern of `JerseyPatterns`.
    QPointer<QQuickItem> JerseyPatterns;
};

} // namespace xb

#pragma once
// The hub's card of what comes next in the season calendar, in the user
// team's colour; a tap names the day.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class BaseballSeason;
class BaseballTeam;

class NextStepsCard : public VelkornComponent {
    Q_OBJECT

public:
    NextStepsCard(QQuickItem* root, QObject* parent);

    void UpdateUi(const BaseballSeason& season, const BaseballTeam& coachTeam);
    void OnStepClick();

    QPointer<QQuickItem> NextStepsBackgroundOverlay;
    QPointer<QQuickItem> NextStepsTitle;
    QPointer<QQuickItem> NextStepsText;
    QPointer<QQuickItem> NextStepsCurrentDay;
    // The day shown to the user, one-based.
    int CurrentDay = 0;
};

} // namespace xb

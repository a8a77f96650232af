#pragma once
// The card of one achievement category: its achievements in catalogue
// order, how many are unlocked and the experience the whole category grants.
// An unlocked achievement is shared as text on a tap.

#include "model/Achievements.h"
#include "ui/framework/VelkornComponent.h"

class QQmlComponent;

namespace xb {

class AchievementsCard : public VelkornComponent {
    Q_OBJECT

public:
    AchievementsCard(QQuickItem* root, QObject* parent);

    void SetAchievements(const Achievements& achievements, QQmlComponent* cellTemplate);
    void OnShareClick(const Achievement& achievement);

    QPointer<QQuickItem> CardTitle;
    QPointer<QQuickItem> CardSubtitle;
    QPointer<QQuickItem> Content;
    AchievementCategory Category = AchievementCategory::BASICS;
};

} // namespace xb

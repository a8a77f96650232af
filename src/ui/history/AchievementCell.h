#pragma once
// One achievement of a category card: its name and description, lit once
// unlocked and faded with the locked picture until then.

#include "model/Achievement.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class AchievementCell : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr double LOCKED_OPACITY = 0.4;

    AchievementCell(QQuickItem* root, QObject* parent);

    void SetAchievement(const Achievement& achievement, bool isUnlocked);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> Canvas;
    QPointer<QQuickItem> AchievementIcon;
    QPointer<QQuickItem> AchievementName;
    QPointer<QQuickItem> AchievementDescription;
};

} // namespace xb

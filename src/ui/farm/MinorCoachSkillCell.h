#pragma once
// One row of the farm coach's skills: the skill's badge ringed in the colour
// of its level, its name, level, effect and the price of its next level.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class MinorCoachSkill;
class MinorCoachSkillMetadata;

class MinorCoachSkillCell : public VelkornComponent {
    Q_OBJECT

public:
    MinorCoachSkillCell(QQuickItem* root, QObject* parent);

    // `skill` is the coach's learnt skill, null when he has not learnt it.
    void SetSkill(const MinorCoachSkillMetadata& skillMetadata, const MinorCoachSkill* skill);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> SkillIconBorder;
    QPointer<QQuickItem> SkillIcon;
    QPointer<QQuickItem> SkillName;
    QPointer<QQuickItem> SkillLevel;
    QPointer<QQuickItem> SkillDescription;
    QPointer<QQuickItem> SkillPrice;
    QPointer<QQuickItem> PriceContainer;
    QPointer<QQuickItem> Upgradebutton;
};

} // namespace xb

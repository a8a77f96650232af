#pragma once
// One epic badge on the skill screens: a skill by its rarity, or an ability
// by its level, lit when the player owns it.

#include "franchise/EpicSportsSkill.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class EpicSkillCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit EpicSkillCell(QQuickItem* root, QObject* parent = nullptr);

    void SetSkill(const EpicSportsSkill& skill, bool isUnlocked, bool isBatter);
    void SetAbility(const EpicAbility& ability, bool isUnlocked, int level);
    // The cell's picture setting for the badge's type: "Skill1Sprite" .. "MiscSprite".
    static const char* GetBadgeIcon(const EpicSportsSkill& badge, bool isBatter);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> IconCanvas;
    QPointer<QQuickItem> Halo;
    QPointer<QQuickItem> BadgeBorder;
    QPointer<QQuickItem> BadgeIcon;
    QPointer<QQuickItem> BadgeName;

private:
    void Fill(const EpicSportsSkill& badge, bool isUnlocked, bool isBatter, int colorIndex);
};

} // namespace xb

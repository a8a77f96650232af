#pragma once
// A hired coach's card on the staff overview: portrait, name, job or age,
// the four bonuses in one line and the mark of a level he can buy.

#include "ui/framework/VelkornComponent.h"

#include <memory>

namespace xb {

class AvatarView;
class MinorCoach;

class FrontOfficeCoachCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit FrontOfficeCoachCell(QQuickItem* root, QObject* parent = nullptr);

    void SetScoutCompactInfo(const std::shared_ptr<MinorCoach>& coach, bool canShowLevelUp);
    void SetJobTitle(const std::string& title);
    // The compact card with his price and biography.
    void SetScout(const std::shared_ptr<MinorCoach>& coach);

    QPointer<QQuickItem> CardButton;
    QPointer<QQuickItem> ScoutName;
    QPointer<QQuickItem> ScoutSubtitle;
    QPointer<QQuickItem> ScoutDescription;
    QPointer<QQuickItem> ScoutRecruitmentPrice;
    QPointer<QQuickItem> ScoutSkills;
    QPointer<QQuickItem> LevelUpIcon;

private:
    AvatarView* avatar_ = nullptr;
};

} // namespace xb

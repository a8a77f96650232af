#pragma once
// A candidate for the farm team's coaching job: portrait, name, age, the
// three bonuses, the biography and the price of hiring him.

#include "ui/framework/VelkornComponent.h"

#include <memory>

namespace xb {

class AvatarView;
class MinorCoach;

class FarmCoachCard : public VelkornComponent {
    Q_OBJECT

public:
    FarmCoachCard(QQuickItem* root, QObject* parent);

    void SetCoach(const std::shared_ptr<MinorCoach>& coach);

    QPointer<QQuickItem> CoachName;
    QPointer<QQuickItem> CoachSubtitle;
    QPointer<QQuickItem> CoachDescription;
    QPointer<QQuickItem> CoachRecruitmentPrice;
    QPointer<QQuickItem> CoachSkillLeadership;
    QPointer<QQuickItem> CoachSkillPitching;
    QPointer<QQuickItem> CoachSkillBatting;

private:
    AvatarView* avatar = nullptr;
};

} // namespace xb

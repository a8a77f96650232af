#pragma once
// A candidate coach's card on a hiring list: portrait, name and age, the
// four bonuses, his grade, his biography and the price of hiring him.

#include "ui/framework/VelkornComponent.h"

#include <memory>

namespace xb {

class AvatarView;
class MinorCoach;

class MinorTeamCoachCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit MinorTeamCoachCell(QQuickItem* root, QObject* parent = nullptr);

    void SetCoach(const std::shared_ptr<MinorCoach>& coach);

    QPointer<QQuickItem> CardButton;
    QPointer<QQuickItem> CoachName;
    QPointer<QQuickItem> CoachSubtitle;
    QPointer<QQuickItem> CoachDescription;
    QPointer<QQuickItem> CoachRecruitmentPrice;
    QPointer<QQuickItem> CoachSkillLeadership;
    QPointer<QQuickItem> CoachSkillPitching;
    QPointer<QQuickItem> CoachSkillBatting;
    QPointer<QQuickItem> CoachSkillDefense;
    QPointer<QQuickItem> CoachRating;

private:
    AvatarView* avatar_ = nullptr;
};

} // namespace xb

/*
 * Fills one card of the coach market from a coach: the constructor finds the text widgets and
 * wraps the portrait, then SetCoach writes name, age, biography, price and bonuses into them. The
 * card keeps no reference of its own to the coach, so a later change to him shows only after
 * another SetCoach.
 */
#include "ui/farm/FarmCoachCard.h"

#include "model/MinorCoach.h"
#include "ui/farm/FarmUi.h"
#include "ui/framework/AvatarView.h"

namespace xb {

FarmCoachCard::FarmCoachCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CoachName, "CoachName", WidgetKind::Text);
    BindWidget(CoachSubtitle, "CoachSubtitle", WidgetKind::Text);
    BindWidget(CoachDescription, "CoachDescription", WidgetKind::Text);
    BindWidget(CoachRecruitmentPrice, "CoachRecruitmentPrice", WidgetKind::Text);
    BindWidget(CoachSkillLeadership, "CoachSkillLeadership", WidgetKind::Text);
    BindWidget(CoachSkillPitching, "CoachSkillPitching", WidgetKind::Text);
    BindWidget(CoachSkillBatting, "CoachSkillBatting", WidgetKind::Text);
    avatar = new AvatarView(qobject_cast<QQuickItem*>(FindObject("AvatarView")), this);
}

void FarmCoachCard::SetCoach(const std::shared_ptr<MinorCoach>& coach) {
    // A null coach leaves whatever the card already shows.
    if (!coach) return;
    SetText(CoachName, coach->GetCompleteName());
    SetText(CoachSubtitle, GetString("minor_team_coach_subtitle", {coach->Age}));
    SetText(CoachDescription, coach->Bio);
    SetText(CoachRecruitmentPrice, GetString("draft_scouts_scout_price", {coach->GetPrice()}));
    // The coaching bonus is shown at ten times its stored value, so 3 reads as 30 percent; the two
    // below are shown as stored.
    SetText(CoachSkillLeadership, std::to_string(10 * coach->CoachingBonus) + "%");
    SetText(CoachSkillPitching, std::to_string(coach->PitchingBonus) + "%");
    SetText(CoachSkillBatting, std::to_string(coach->BatterBonus) + "%");
    avatar->SetNpc(coach);
}

} // namespace xb

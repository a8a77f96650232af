/*
 * Fills the text fields and the portrait of one coach card. The constructor looks the widgets up
 * once by their names in the layout, and SetCoach then writes a coach into them; it can run again
 * for another coach, since it rewrites each of those fields. The bonuses and the grade pass
 * through OfficeCoachTexts, while the subtitle and the price come from string resources with the
 * number put in.
 */
#include "ui/office/MinorTeamCoachCell.h"

#include "model/MinorCoach.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ItemProperties.h"
#include "ui/office/OfficeCoachTexts.h"

namespace xb {

MinorTeamCoachCell::MinorTeamCoachCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CardButton, "CardButton");
    BindWidget(CoachName, "CoachName", WidgetKind::Text);
    BindWidget(CoachSubtitle, "CoachSubtitle", WidgetKind::Text);
    BindWidget(CoachDescription, "CoachDescription", WidgetKind::Text);
    BindWidget(CoachRecruitmentPrice, "CoachRecruitmentPrice", WidgetKind::Text);
    BindWidget(CoachSkillLeadership, "CoachSkillLeadership", WidgetKind::Text);
    BindWidget(CoachSkillPitching, "CoachSkillPitching", WidgetKind::Text);
    BindWidget(CoachSkillBatting, "CoachSkillBatting", WidgetKind::Text);
    BindWidget(CoachSkillDefense, "CoachSkillDefense", WidgetKind::Text);
    BindWidget(CoachRating, "CoachRating", WidgetKind::Text);
    // The view shows the packaged default portrait of a coach without one.
    if (auto* view = qobject_cast<QQuickItem*>(FindObject("AvatarView")))
        avatar_ = new AvatarView(view, this);
}

void MinorTeamCoachCell::SetCoach(const std::shared_ptr<MinorCoach>& coach) {
    // A null coach leaves the card as it was, so a reused card goes on showing the previous coach.
    if (!coach) return;
    SetText(CoachName, coach->GetCompleteName());
    SetText(CoachSubtitle, GetString("minor_team_coach_subtitle", {coach->Age}));
    SetText(CoachSkillLeadership, OfficeCoachTexts::Leadership(*coach));
    SetText(CoachSkillPitching, OfficeCoachTexts::Percent(coach->PitchingBonus));
    SetText(CoachSkillBatting, OfficeCoachTexts::Percent(coach->BatterBonus));
    SetText(CoachSkillDefense, OfficeCoachTexts::Percent(coach->DefenseBonus));
    SetText(CoachRecruitmentPrice, GetString("draft_scouts_scout_price", {coach->GetPrice()}));
    SetText(CoachDescription, coach->Bio);
    SetText(CoachRating, OfficeCoachTexts::Grade(*coach));
    // Without an AvatarView item in the layout avatar_ stays null, and only the texts are filled.
    if (avatar_) avatar_->SetNpc(coach);
}

} // namespace xb

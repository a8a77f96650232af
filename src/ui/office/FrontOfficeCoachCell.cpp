/*
 * Shows one MinorCoach on a card. SetScoutCompactInfo fills the portrait, name, subtitle and
 * skills; SetScout builds on it and adds the price and biography. A null coach leaves the card as
 * it was.
 */
#include "ui/office/FrontOfficeCoachCell.h"

#include "model/MinorCoach.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ItemProperties.h"
#include "ui/franchise/ScoutSheets.h"

namespace xb {

FrontOfficeCoachCell::FrontOfficeCoachCell(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(CardButton, "CardButton");
    BindWidget(ScoutName, "ScoutName", WidgetKind::Text);
    BindWidget(ScoutSubtitle, "ScoutSubtitle", WidgetKind::Text);
    BindWidget(ScoutDescription, "ScoutDescription", WidgetKind::Text);
    BindWidget(ScoutRecruitmentPrice, "ScoutRecruitmentPrice", WidgetKind::Text);
    BindWidget(ScoutSkills, "ScoutSkills", WidgetKind::Text);
    BindWidget(LevelUpIcon, "LevelUpIcon");
    if (auto* view = qobject_cast<QQuickItem*>(FindObject("AvatarView")))
        avatar_ = new AvatarView(view, this);
}

void FrontOfficeCoachCell::SetScoutCompactInfo(const std::shared_ptr<MinorCoach>& coach,
                                               bool canShowLevelUp) {
    if (!coach) return;
    if (avatar_) avatar_->SetNpc(coach);
    SetText(ScoutName, coach->GetCompleteName());
    SetText(ScoutSubtitle, ScoutSheets::Subtitle(*this, coach->Age, coach->UniversityId));
    // The coaching bonus is scaled by ten before it joins the other three: a CoachingBonus of 3 is
    // shown as 30, while a PitchingBonus of 3 stays 3.
    SetText(ScoutSkills, GetString("coaches_skills", {10 * coach->CoachingBonus, coach->PitchingBonus,
                                                      coach->BatterBonus, coach->DefenseBonus}));
    SetVisible(LevelUpIcon, canShowLevelUp && coach->CanLevelUp());
}

// Writes to the same label as the subtitle of SetScoutCompactInfo, so it must be called after that
// method or the title is overwritten.
void FrontOfficeCoachCell::SetJobTitle(const std::string& title) {
    SetText(ScoutSubtitle, title);
}

void FrontOfficeCoachCell::SetScout(const std::shared_ptr<MinorCoach>& coach) {
    if (!coach) return;
    // Passing false keeps the level-up mark hidden on this fuller card, even for a coach who could
    // level up.
    SetScoutCompactInfo(coach, false);
    SetText(ScoutRecruitmentPrice, GetString("draft_scouts_scout_price", {coach->GetPrice()}));
    SetText(ScoutDescription, coach->Bio);
}

} // namespace xb

/*
 * Fills a scout's card at two depths: SetScoutCompactInfo writes the portrait, name, skills and
 * grade, and SetScout runs it first and then adds the price and biography. The widgets are bound
 * by name once, in the constructor, and the same card can be filled again for another scout.
 * SetJobTitle shares the subtitle with the compact fill, so it has to come after it.
 */
#include "ui/franchise/DraftScoutCell.h"

#include "franchise/ScoutStaffRules.h"
#include "model/DraftScout.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ItemProperties.h"
#include "ui/franchise/ScoutSheets.h"

#include <QQuickItem>
#include <memory>

namespace xb {
DraftScoutCell::DraftScoutCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CardButton, "CardButton");
    BindWidget(ScoutName, "ScoutName", WidgetKind::Text);
    BindWidget(ScoutSubtitle, "ScoutSubtitle", WidgetKind::Text);
    BindWidget(ScoutDescription, "ScoutDescription", WidgetKind::Text);
    BindWidget(ScoutRecruitmentPrice, "ScoutRecruitmentPrice", WidgetKind::Text);
    BindWidget(ScoutSkills, "ScoutSkills", WidgetKind::Text);
    BindWidget(LevelUpIcon, "LevelUpIcon");
    BindWidget(SkillLeadership, "SkillLeadership", WidgetKind::Text);
    BindWidget(SkillPitching, "SkillPitching", WidgetKind::Text);
    BindWidget(SkillBatting, "SkillBatting", WidgetKind::Text);
    BindWidget(CoachSkillOverallGrade, "CoachSkillOverallGrade", WidgetKind::Text);
    // Stays null when the layout has no portrait; otherwise the card owns the view as its Qt
    // parent.
    if (auto* avatar = qobject_cast<QQuickItem*>(FindObject("AvatarView"))) avatar_ = new AvatarView(avatar, this);
}

void DraftScoutCell::SetScout(const std::shared_ptr<DraftScout>& scout, const ScoutingMetadata& metadata) {
    // Without a scout the card keeps what it showed before.
    if (!scout) return;
    // The `false` keeps the level-up mark off a candidate's card, even if he could level up.
    SetScoutCompactInfo(scout, false, metadata);
    SetText(ScoutRecruitmentPrice, GetString("draft_scouts_scout_price", {scout->GetRecruitingPrice()}));
    SetText(ScoutDescription, scout->Bio);
}

void DraftScoutCell::SetScoutCompactInfo(const std::shared_ptr<DraftScout>& scout, bool canShowLevelUp,
                                         const ScoutingMetadata& metadata) {
    if (!scout) return;
    if (avatar_) avatar_->SetNpc(scout);
    SetText(ScoutName, scout->GetCompleteName());
    SetText(ScoutSubtitle, ScoutSheets::Subtitle(*this, scout->Age, scout->UniversityId));
    SetText(SkillLeadership, ScoutStaffRules::SkillText(scout->LeaderSkill));
    SetText(SkillPitching, ScoutStaffRules::SkillText(scout->GetTotalPitchingSkill()));
    SetText(SkillBatting, ScoutStaffRules::SkillText(scout->GetTotalBattingSkill()));
    SetText(CoachSkillOverallGrade, ScoutStaffRules::GradeLetter(*scout));
    SetText(ScoutSkills, GetString("draft_scouts_scout_skills",
                                   {scout->LeaderSkill, scout->GetTotalPitchingSkill(), scout->GetTotalBattingSkill()}));
    // Needs both: the caller allows the mark and the scout is ready for the next level.
    SetVisible(LevelUpIcon, canShowLevelUp && scout->CanLevelUp(metadata));
}

void DraftScoutCell::SetJobTitle(const std::string& title) {
    // Replaces the age and university; the next SetScoutCompactInfo writes them back.
    SetText(ScoutSubtitle, title);
}

} // namespace xb

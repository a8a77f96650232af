/*
 * Lists the catalogue's skills for the current farm coach and sells him their next levels.
 * UpdateUi rebuilds the rows, adds up the levels they report and tints the toolbar by the share
 * learnt. A click passes through the refusals in OnSkillUpgradeClick, then a confirmation, then
 * UpgradeSkill, which charges, upgrades, saves and redraws. Rows and pending answers refer to
 * catalogue entries without copying them, so they depend on the catalogue this screen holds.
 */
#include "ui/farm/MinorTeamCoachSkillsScreen.h"

#include "franchise/EpicEngine.h"
#include "franchise/MinorCoachSkillMetadatas.h"
#include "model/MinorCoach.h"
#include "state/VornEngine.h"
#include "ui/farm/FarmUi.h"
#include "ui/farm/MinorCoachSkillCell.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <algorithm>

namespace xb {
namespace {

// Mixes each channel in a straight line, alpha included: from 0.2 to 1.0 at ratio 0.25 gives 0.4.
// The ratio is not limited here; the caller keeps it between 0 and 1.
QColor Blend(const QColor& from, const QColor& to, double ratio) {
    const auto mix = [ratio](double a, double b) { return a + (b - a) * ratio; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())),
                            static_cast<float>(mix(from.alphaF(), to.alphaF())));
}

} // namespace

MinorTeamCoachSkillsScreen::MinorTeamCoachSkillsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(SubToolbar, "SubToolbar");
    BindWidget(SkillsUnlockProgressLabel, "SkillsUnlockProgressLabel", WidgetKind::Text);
    if (root) SkillCellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
    confirmPopup = new ConfirmPopup(qobject_cast<QQuickItem*>(FindObject("ConfirmPopup")), this);
}

void MinorTeamCoachSkillsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the team, the catalogue and the rows as they were.
    if (fromBack) return;
    minorTeam = FarmUi::LoadFarm();
    catalogue = EpicEngine::GetInstance().GetMinorCoachSkillMetadatas();
    UpdateUi();
}

void MinorTeamCoachSkillsScreen::UpdateUi() {
    if (!minorTeam || !catalogue || !Content) return;
    // The rows are built afresh each time, so the old ones must go before new ones are added.
    ObjectTreeUtils::DeleteChildItems(Content);
    // Five levels are counted per skill. Twelve skills make 60, so 15 learnt levels give a ratio
    // of 0.25; an empty catalogue gives 0 rather than a division by zero.
    const int total = 5 * static_cast<int>(catalogue->ListSkills.size());
    int learnt = 0;
    for (std::size_t i = 0; i < catalogue->ListSkills.size(); ++i)
        learnt += AddSkillCell(catalogue->ListSkills[i], static_cast<int>(i));
    const auto& palette = ColorUtils::Instance();
    if (SubToolbar && !palette.RarityColors.isEmpty()) {
        const double ratio = total > 0 ? std::clamp(1.0 * learnt / total, 0.0, 1.0) : 0.0;
        SubToolbar->setProperty(
            "color", Blend(palette.GetTextColor(IsDarkMode()), palette.RarityColors.last(), ratio));
    }
    SetText(SkillsUnlockProgressLabel, GetString("minor_team_coach_skills_unlocked_label", {learnt, total}));
}

int MinorTeamCoachSkillsScreen::AddSkillCell(const MinorCoachSkillMetadata& skillMetadata, int index) {
    QQuickItem* row = InstantiateTemplate(SkillCellTemplate, Content, true);
    // A row that cannot be created adds nothing to the learnt total.
    if (!row) return 0;
    row->setObjectName(QStringLiteral("SkillCell") + QString::number(index));
    const MinorCoachSkill* skill = minorTeam->GetCurrentCoach()->GetSkill(skillMetadata.Id);
    auto* cell = new MinorCoachSkillCell(row, row);
    cell->SetSkill(skillMetadata, skill);
    // The catalogue outlives the rows: the screen holds it.
    ClickRelay::Connect(
        cell->CellButton, [this, &skillMetadata] { OnSkillUpgradeClick(skillMetadata); }, row);
    return skill ? skill->Level : 0;
}

void MinorTeamCoachSkillsScreen::OnSkillUpgradeClick(const MinorCoachSkillMetadata& skillMetadata) {
    if (!minorTeam || !coachTeam) return;
    const auto coach = minorTeam->GetCurrentCoach();
    const MinorCoachSkill* skill = coach->GetSkill(skillMetadata.Id);
    const std::string firstName = coach->GetFirstNameOrName();
    // Nothing to sell at the top level. The cell hides its button then, so this ends without a
    // message.
    if (skill && skill->Level >= skillMetadata.MaxLevel) return;
    // The refusals run in order and the first that applies gives the only message: game in
    // progress, coach's level, the skill's minimum level, then points.
    if (HasGameInProgress()) {
        Toast(GetString("stadium_error_game_progress", {firstName}));
        return;
    }
    // A learnt skill cannot rise above the coach's own level: at coach level 2, a skill at 2 would
    // become 3 and is refused. An unlearnt skill passes this test and is held only by the minimum
    // below.
    if (skill && skill->Level + 1 > coach->Level) {
        Toast(GetString("minor_team_skills_upgrade_error_level", {firstName}));
        return;
    }
    if (coach->Level < skillMetadata.MinCoachLevel) {
        Toast(
            GetString("minor_team_skills_upgrade_error_level_min", {firstName, skillMetadata.MinCoachLevel}));
        return;
    }
    // Worked out once and carried to UpgradeSkill, so the price in the question is the price
    // charged.
    const int price = skillMetadata.GetPrice(skill);
    if (coachTeam->TrainingPoints() < price) {
        ToastWithTranslation("minor_team_skills_upgrade_error");
        return;
    }
    if (confirmPopup->Root()) {
        confirmPopup->Root()->setProperty("title", QString::fromStdString(skillMetadata.Name));
        confirmPopup->Root()->setProperty(
            "hint", QString::fromStdString(
                        GetString("minor_team_skills_upgrade_confirm", {"<b>" + firstName + "</b>", price})));
    }
    // The screen may be gone when the answer comes. It must be tested before picked is used, since
    // picked points into the catalogue the screen holds.
    QPointer<MinorTeamCoachSkillsScreen> self(this);
    const MinorCoachSkillMetadata* picked = &skillMetadata;
    confirmPopup->ShowForAnswer().then([self, picked, price](bool confirmed) {
        if (self && confirmed) self->UpgradeSkill(*picked, price);
    });
}

void MinorTeamCoachSkillsScreen::UpgradeSkill(const MinorCoachSkillMetadata& skillMetadata, int price) {
    // The answer may come after the points were spent elsewhere.
    if (!minorTeam || !coachTeam || coachTeam->TrainingPoints() < price) return;
    // Asked for again rather than carried over from the click, so the level goes to whoever
    // coaches now.
    const auto coach = minorTeam->GetCurrentCoach();
    VornEngine::AddTrainingPoints(*coachTeam, -price, "minor_skills");
    coach->UpgradeSkill(skillMetadata);
    SaveSeasonWith([] { DataContainer::Instance().SaveMinorTeam(); });
    FxManager::Play(FxManager::SUCCESS);
    // Redraws all rows, since one purchase changes the row's level and price as well as the total
    // and the tint.
    UpdateUi();
    Toast(GetString("minor_team_skills_upgrade_success", {coach->GetFirstNameOrName()}));
    SendEvent("EVENT_MINOR_COACH_SKILL_UNLOCK");
}

} // namespace xb

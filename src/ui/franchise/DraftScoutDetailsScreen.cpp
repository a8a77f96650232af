/*
 * Shows the scout who holds one job of the draft staff and carries out changes to him.
 * OnNavigateTo takes the job from the arguments and looks up its holder, and the click handlers
 * then work on that shared scout. An edit, a new portrait or a level-up is written into him, saved
 * and redrawn through UpdateUi, while a swap or a replacement closes the screen. Popup answers
 * arrive later, so their callbacks first check that the screen still exists.
 */
#include "ui/franchise/DraftScoutDetailsScreen.h"

#include "franchise/ScoutStaffRules.h"
#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/AwardChipCell.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/NpcAvatarPicker.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/ScoutSheets.h"
#include "ui/player/PlayerTrainingDialog.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>

namespace xb {
namespace {

using Job = DraftScouts::ScoutType;

// How long the screen waits before it closes itself when nobody holds the job.
constexpr int CLOSE_DELAY_MS = 16;

} // namespace

DraftScoutDetailsScreen::DraftScoutDetailsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ScoutTitle, "ScoutTitle", WidgetKind::Text);
    BindWidget(JobTitle, "JobTitle", WidgetKind::Text);
    BindWidget(ScoutSubtitle, "ScoutSubtitle", WidgetKind::Text);
    BindWidget(ScoutBio, "ScoutBio", WidgetKind::Text);
    BindWidget(StatsScoutGrade, "StatsScoutGrade", WidgetKind::Text);
    BindWidget(StatsScoutedProspects, "StatsScoutedProspects", WidgetKind::Text);
    BindWidget(SkillLeadership, "SkillLeadership", WidgetKind::Text);
    BindWidget(SkillPitching, "SkillPitching", WidgetKind::Text);
    BindWidget(SkillBatting, "SkillBatting", WidgetKind::Text);
    BindWidget(NextLevelLabel, "NextLevelLabel", WidgetKind::Text);
    BindWidget(ProgressBar, "ProgressBar");
    BindWidget(LevelUpAvailable, "LevelUpAvailable");
    BindWidget(NextLevelProgressBar, "NextLevelProgressBar");
    BindWidget(AwardsContainer, "AwardsContainer");
    AwardChipTemplate = qobject_cast<QQmlComponent*>(FindObject("AwardChipTemplate"));
    // The chip template may be an object of its own or a property of the awards container; the
    // named object goes first.
    if (!AwardChipTemplate && AwardsContainer)
        AwardChipTemplate = AwardsContainer->property("chipTemplate").value<QQmlComponent*>();
    ListStars = ScoutSheets::BindStars(root);
    BindWidget(EditDialogTitle, "EditDialogTitle", WidgetKind::Text);
    BindWidget(NameField, "NameField");
    BindWidget(BioField, "BioField");
    if (auto* header = qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")))
        teamHeader_ = new TeamHeaderOrion(header, this);
    if (auto* avatar = qobject_cast<QQuickItem*>(FindObject("AvatarView"))) avatar_ = new AvatarView(avatar, this);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("EditDialog"))) editDialog_ = new GameBottomSheet(sheet, this);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("SwitchWithPopup")))
        switchWithPopup_ = new GenericStringPickerPopup(popup, this);
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("NpcAvatarPicker")))
        avatarPicker_ = new NpcAvatarPicker(picker, this);
    BindWidget(TrainingButton, "TrainingButton");
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("TrainingDialog"))) {
        // Its parent is the sheet item, not the screen as for the helpers above, so it is deleted
        // with the sheet.
        trainingDialog_ = new PlayerTrainingDialog(sheet, sheet);
        // The dialog's own button leads back to the screen, where the level-up is paid for and
        // saved.
        ClickRelay::Connect(trainingDialog_->TrainButton, [this] { OnTrainingValidateClick(); }, this);
    }
    ConnectClick("TrainingButton", [this] { OnTrainingClick(); });
    ConnectClick("EditButton", [this] { OnEditClick(); });
    ConnectClick("ValidateEditButton", [this] { OnValidateEditClick(); });
    ConnectClick("SwitchWithButton", [this] { OnSwitchWithClick(); });
    ConnectClick("FireButton", [this] { OnFireClick(); });
    ConnectClick("EditAvatarButton", [this] { OnEditAvatarClick(); });
}

void DraftScoutDetailsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On the way back the arguments are not read again: the scout already loaded is redrawn, as he
    // may have changed meanwhile.
    if (fromBack) {
        if (scout) UpdateUi();
        return;
    }
    const auto record = std::dynamic_pointer_cast<DraftAvailableScoutsArgs>(args);
    // Arguments of another kind leave the job as it was, which is LEADER on a new screen.
    if (record) scoutType = record->Type;
    draftScouts = ScoutingEngine::GetInstance().GetDraftScouts();
    scout = draftScouts ? draftScouts->GetScoutAtJob(scoutType) : nullptr;
    if (!scout) {
        // The job is vacant. The screen closes a moment later instead of in the middle of its own
        // OnNavigateTo.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    if (teamHeader_ && coachTeam) teamHeader_->SetTeam(*coachTeam, false);
    UpdateUi();
}

// Needs a scout: OnNavigateTo calls it only after finding one, and the other callers change that
// same scout first.
void DraftScoutDetailsScreen::UpdateUi() {
    if (avatar_) avatar_->SetNpc(scout);
    SetText(ScoutTitle, scout->GetCompleteName());
    SetText(ScoutSubtitle, ScoutSheets::Subtitle(*this, scout->Age, scout->UniversityId));
    SetText(StatsScoutedProspects, std::to_string(scout->ScoutedPlayers));
    SetText(StatsScoutGrade, ScoutStaffRules::GradeLetter(*scout));
    SetText(SkillLeadership, ScoutStaffRules::SkillText(scout->LeaderSkill));
    SetText(SkillPitching, ScoutStaffRules::SkillText(scout->GetTotalPitchingSkill()));
    SetText(SkillBatting, ScoutStaffRules::SkillText(scout->GetTotalBattingSkill()));
    SetText(ScoutBio, scout->Bio);
    // The title comes from the job the screen was opened for, not from the scout.
    SetText(JobTitle, GetString(ScoutStaffRules::JobTitleKey(scoutType)));
    const auto progress = ScoutStaffRules::DraftProgress(*scout, ScoutingEngine::GetInstance().Metadata());
    ScoutSheets::ShowProgress(this, progress, ProgressBar, NextLevelProgressBar, LevelUpAvailable);
    // The number of prospects still needed has a meaning only below the top level and before the
    // level-up is ready, so the label is left alone otherwise.
    if (!progress.CanLevelUp && !progress.IsAtMaxLevel)
        SetText(NextLevelLabel,
                GetString("draft_scout_next_level_needed", {progress.ProspectsNeeded, scout->Name}));
    ScoutSheets::ShowStars(ListStars, scout->Level);
    SetVisible(TrainingButton, !scout->HasReachedMaxLevel());
    DisplayAwards();
}

void DraftScoutDetailsScreen::OnTrainingClick() {
    // Repeats the test that hides the button in UpdateUi, and also needs a team, since the team
    // pays.
    if (!trainingDialog_ || !coachTeam || scout->HasReachedMaxLevel()) return;
    trainingDialog_->SetScout(*scout, *coachTeam, ScoutingEngine::GetInstance().Metadata());
    trainingDialog_->Show();
}

void DraftScoutDetailsScreen::OnTrainingValidateClick() {
    if (!coachTeam) return;
    // On a refusal nothing is saved and the dialog stays open.
    if (!ScoutSheets::PayForLevelUp(*scout, *coachTeam, ScoutingEngine::GetInstance().Metadata(), "scouting"))
        return;
    // A level-up concerns both the paying team and the scout, so the staff save is handed in along
    // with the season save. The sound, the closing of the dialog and the redraw sit in the second
    // callback.
    SaveSeasonWithThen([this] { SaveStaff(); }, [this] {
        FxManager::Play(FxManager::SUCCESS);
        if (trainingDialog_) trainingDialog_->Hide(true);
        UpdateUi();
        SendEvent("EVENT_DRAFT_SCOUT_LEVEL_UP");
    });
}

// Builds the chips anew each time, as UpdateUi calls it on every redraw.
void DraftScoutDetailsScreen::DisplayAwards() {
    if (!AwardsContainer) return;
    for (QQuickItem* child : AwardsContainer->childItems()) {
        // deleteLater acts only once control is back in the event loop. Detaching takes the old
        // chip out at once; otherwise old and new chips would share the container until then.
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    for (const std::string& title : GetListTitlesToDisplay()) {
        QQuickItem* chip = InstantiateTemplate(AwardChipTemplate, AwardsContainer, true);
        if (!chip) continue;
        // Owned by its chip, so it goes away with it at the next rebuild.
        auto* cell = new AwardChipCell(chip, chip);
        cell->SetAward(title);
        // Without a team the chip keeps the colour its template gave it.
        cell->SetBackgroundColor(coachTeam ? TeamUiUtils::GetTeamColor(coachTeam->Color)
                                           : chip->property("color").value<QColor>());
    }
}

std::vector<std::string> DraftScoutDetailsScreen::GetListTitlesToDisplay() const {
    if (!scout || scout->ListTitles.empty()) return {};
    return ScoutStaffRules::TitlesToDisplay(scout->ListTitles, GetStringArray("scouts_titles"));
}

void DraftScoutDetailsScreen::OnEditClick() {
    // The fields are filled at each opening, so text left from an abandoned edit does not come
    // back.
    SetText(EditDialogTitle, scout->Name);
    SetText(NameField, scout->Name);
    SetText(BioField, scout->Bio);
    if (editDialog_) editDialog_->Show();
}

void DraftScoutDetailsScreen::OnValidateEditClick() {
    // The name is checked before anything is written: a bad one leaves the scout untouched and the
    // dialog open. The biography is only trimmed and may be empty.
    const auto name = ScoutSheets::ValidName(NameField);
    if (!name) {
        ToastWithTranslation("international_scout_rename_error");
        return;
    }
    scout->Name = *name;
    scout->Bio = ScoutSheets::TrimmedField(BioField);
    SaveStaff();
    if (editDialog_) editDialog_->Hide(true);
    UpdateUi();
}

void DraftScoutDetailsScreen::OnSwitchWithClick() {
    if (!switchWithPopup_ || !draftScouts) return;
    std::vector<std::string> names;
    // Vacant jobs are skipped, so a swap needs another scout. With A, B and C on the staff and B
    // on screen, the popup lists A and C.
    for (const auto& holder : {draftScouts->LeaderScout, draftScouts->PitchingScout, draftScouts->BattingScout})
        if (holder) names.push_back(holder->Name);
    if (const auto own = std::find(names.begin(), names.end(), scout->Name); own != names.end()) names.erase(own);
    QPointer<DraftScoutDetailsScreen> self(this);
    switchWithPopup_->Show(GetString("draft_scout_switch_with"), names, -1).then([self, names](int picked) {
        // `names` is the copy shown in the popup, so the index fits it even if the staff has
        // changed since. A negative index means nothing was picked.
        if (!self || picked < 0 || picked >= static_cast<int>(names.size())) return;
        const auto other = self->draftScouts->GetScoutByName(names[static_cast<std::size_t>(picked)]);
        // Read before either scout is moved, because the first SetScoutAtJob takes over this job.
        // If B for pitching swaps with C for batting, batting is noted, B goes to batting and C to
        // pitching.
        const auto otherJob = other ? self->draftScouts->GetScoutJob(other) : std::nullopt;
        if (!other || other == self->scout || !otherJob) return;
        self->draftScouts->SetScoutAtJob(self->scout, *otherJob);
        self->draftScouts->SetScoutAtJob(other, self->scoutType);
        self->SaveStaff();
        self->ToastWithTranslation("draft_scout_switch_with_success");
        // `scoutType` now belongs to the other scout, so the screen closes instead of redrawing.
        self->Finish(true);
    });
}

void DraftScoutDetailsScreen::OnFireClick() {
    // The scout keeps his job until someone is hired for it.
    const Job job = scoutType;
    // Closed before the next screen opens, so the list of candidates takes this one's place.
    Finish(false);
    NavigateToScreen("Scouting/DraftAvailableScouts", std::make_shared<DraftAvailableScoutsArgs>(job));
}

void DraftScoutDetailsScreen::OnEditAvatarClick() {
    if (!avatarPicker_) return;
    QPointer<DraftScoutDetailsScreen> self(this);
    avatarPicker_->Show(scout.get()).then([self](const NpcAvatarPicker::Answer& picked) {
        // No answer or an empty one keeps the present portrait.
        if (!self || !picked || picked->empty()) return;
        self->scout->Avatar = *picked;
        self->SaveStaff();
        self->UpdateUi();
    });
}

void DraftScoutDetailsScreen::SaveStaff() {
    // A failed save is logged and goes no further: the callers carry on, and the change stays in
    // memory.
    try {
        ScoutingEngine::GetInstance().SaveDraftScouts();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb

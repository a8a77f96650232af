/*
 * Runs the page of one staff coach: his record and skills, and the actions to train, edit, switch
 * or replace him. OnNavigateTo resolves the job in coachType to selectedCoach through the staff of
 * FrontOfficeEngine, and UpdateUi draws everything from that coach. Training and edits change the
 * shared coach object, save, and call UpdateUi again, whereas switching and firing close the page.
 * coachType and selectedCoach must stay a pair, because the switch uses coachType as the job that
 * the shown coach gives up.
 */
#include "ui/office/FrontOfficeCoachDetailsScreen.h"

#include "model/Logger.h"
#include "model/MinorCoachRules.h"
#include "model/NumberExtensions.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/AwardChipCell.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NpcAvatarPicker.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/ScoutSheets.h"
#include "ui/office/FrontOfficeCoachPickerArgs.h"
#include "ui/office/OfficeCoachTexts.h"
#include "ui/player/PlayerTrainingDialog.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>

namespace xb {
namespace {

using Job = BaseballCoaches::CoachType;

constexpr int CLOSE_DELAY_MS = 16;

// Measures the progress towards the next level in the form that ScoutSheets::ShowProgress takes,
// with Fraction always between 0 and 1.
ScoutStaffRules::Progress ProgressOf(MinorCoach& coach) {
    ScoutStaffRules::Progress progress;
    progress.CanLevelUp = coach.CanLevelUp();
    progress.IsAtMaxLevel = coach.HasReachedMaxLevel();
    const int needed = MinorCoach::GetRequiredWinsForLevel(coach.Level + 1);
    // The cast avoids an integer division: 30 wins of 40 give 0.75, not 0. More wins than needed
    // are capped at 1, and a requirement of zero or less counts as a full bar, which also avoids
    // dividing by zero.
    progress.Fraction = needed > 0 ? std::clamp(static_cast<double>(coach.Wins) / needed, 0.0, 1.0) : 1.0;
    return progress;
}

} // namespace

FrontOfficeCoachDetailsScreen::FrontOfficeCoachDetailsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(CoachName, "CoachName", WidgetKind::Text);
    BindWidget(JobTitle, "JobTitle", WidgetKind::Text);
    BindWidget(ScoutSubtitle, "ScoutSubtitle", WidgetKind::Text);
    BindWidget(ScoutBio, "ScoutBio", WidgetKind::Text);
    BindWidget(StatsCoachingRecord, "StatsCoachingRecord", WidgetKind::Text);
    BindWidget(StatsCoachingRecordPercentage, "StatsCoachingRecordPercentage", WidgetKind::Text);
    BindWidget(StatsCoachingGrade, "StatsCoachingGrade", WidgetKind::Text);
    BindWidget(StatsSkillsLeadership, "StatsSkillsLeadership", WidgetKind::Text);
    BindWidget(StatsSkillsPitching, "StatsSkillsPitching", WidgetKind::Text);
    BindWidget(StatsSkillsBatting, "StatsSkillsBatting", WidgetKind::Text);
    BindWidget(StatsSkillsDefense, "StatsSkillsDefense", WidgetKind::Text);
    BindWidget(ProgressBar, "ProgressBar");
    BindWidget(NextLevelProgressBar, "NextLevelProgressBar");
    BindWidget(NextLevelLabel, "NextLevelLabel", WidgetKind::Text);
    BindWidget(LevelUpAvailable, "LevelUpAvailable");
    BindWidget(AwardsContainer, "AwardsContainer");
    if (AwardsContainer)
        AwardChipTemplate = AwardsContainer->property("chipTemplate").value<QQmlComponent*>();
    ListStars = ScoutSheets::BindStars(root);
    BindWidget(TrainingParticles, "TrainingParticles");
    BindWidget(EditDialogTitle, "EditDialogTitle", WidgetKind::Text);
    BindWidget(FirstNameField, "FirstNameField");
    BindWidget(NameField, "NameField");
    BindWidget(BioField, "BioField");
    BindWidget(TrainingButton, "TrainingButton");
    // The helpers from here on are created only if the layout has their item; otherwise their
    // pointers stay null, which is why the methods below test them before use.
    if (auto* header = qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")))
        teamHeader_ = new TeamHeaderOrion(header, this);
    if (auto* view = qobject_cast<QQuickItem*>(FindObject("AvatarView")))
        avatar_ = new AvatarView(view, this);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("EditDialog")))
        editDialog_ = new GameBottomSheet(sheet, this);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("SwitchWithPopup")))
        switchWithPopup_ = new GenericStringPickerPopup(popup, this);
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("NpcAvatarPicker")))
        avatarPicker_ = new NpcAvatarPicker(picker, this);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("TrainingDialog"))) {
        // Unlike the helpers above, this dialog is owned by its sheet item and not by the screen.
        // Its train button is wired here because the purchase itself is handled by this screen.
        trainingDialog_ = new PlayerTrainingDialog(sheet, sheet);
        ClickRelay::Connect(
            trainingDialog_->TrainButton, [this] { OnTrainingValidateClick(); }, this);
    }
    ConnectClick("TrainingButton", [this] { OnTrainingClick(); });
    ConnectClick("EditButton", [this] { OnEditClick(); });
    ConnectClick("ValidateEditButton", [this] { OnValidateEditClick(); });
    ConnectClick("EditAvatarButton", [this] { OnEditAvatarClick(); });
    ConnectClick("SwitchWithButton", [this] { OnSwitchWithClick(); });
    ConnectClick("FireButton", [this] { OnFireClick(); });
}

void FrontOfficeCoachDetailsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // A return from another screen keeps the coach already shown. Only a fresh visit reads the job
    // from the arguments; with arguments of another type coachType keeps its value.
    if (!fromBack) {
        if (const auto picked = std::dynamic_pointer_cast<FrontOfficeCoachPickerArgs>(args))
            coachType = picked->CoachType;
        baseballCoaches = FrontOfficeEngine::GetInstance().GetCoaches();
        selectedCoach = baseballCoaches ? baseballCoaches->GetCoachByType(coachType) : nullptr;
    }
    // An empty job has no page to show.
    if (!selectedCoach) {
        // The close is delayed so that it does not run inside the navigation that is still opening
        // this page.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    UpdateUi();
}

// Redraws the whole page from selectedCoach and can be called after any change to him. The parts
// that need coachTeam are skipped without one.
void FrontOfficeCoachDetailsScreen::UpdateUi() {
    if (!selectedCoach) return;
    MinorCoach& coach = *selectedCoach;
    if (teamHeader_ && coachTeam) teamHeader_->SetTeam(*coachTeam, false);
    if (avatar_) avatar_->SetNpc(selectedCoach);
    SetText(CoachName, coach.GetCompleteName());
    if (coachTeam) SetText(JobTitle, GetString("coaches_job", {coachTeam->getTeamCompleteName(true)}));
    SetText(ScoutSubtitle, GetString("minor_team_coach_subtitle", {coach.Age}));
    SetText(ScoutBio, coach.Bio);
    SetText(StatsCoachingRecord, std::to_string(coach.Wins) + "-" + std::to_string(coach.Loses));
    SetText(StatsCoachingRecordPercentage,
            NumberExtensions::ToPercentageString(coach.GetWinningPercentage()));
    SetText(StatsCoachingGrade, OfficeCoachTexts::Grade(coach));
    SetText(StatsSkillsLeadership, OfficeCoachTexts::Leadership(coach));
    SetText(StatsSkillsPitching, OfficeCoachTexts::Percent(coach.PitchingBonus));
    SetText(StatsSkillsBatting, OfficeCoachTexts::Percent(coach.BatterBonus));
    SetText(StatsSkillsDefense, OfficeCoachTexts::Percent(coach.DefenseBonus));

    // Computed once so that the bar, the label, the training button and the awards all follow the
    // same state.
    const auto progress = ProgressOf(coach);
    ScoutSheets::ShowProgress(this, progress, ProgressBar, NextLevelProgressBar, LevelUpAvailable);
    // The missing wins are shown only while a level is still to be earned: with 40 needed and 33
    // won the label says 7. A coach who can level up, or is at the top, has no such number, and
    // the label's text is left alone.
    if (!progress.CanLevelUp && !progress.IsAtMaxLevel) {
        const int needed = MinorCoach::GetRequiredWinsForLevel(coach.Level + 1);
        SetText(NextLevelLabel,
                GetString("minor_team_coach_next_level_needed", {needed - coach.Wins, coach.Name}));
    }
    ScoutSheets::ShowStars(ListStars, coach.Level);
    SetVisible(TrainingButton, progress.CanLevelUp);
    // Must run before the next step, which looks at the container's children to decide whether
    // there is anything to show. A coach who can level up has his awards hidden even if he has
    // some.
    DisplayAwards();
    SetVisible(AwardsContainer,
               !progress.CanLevelUp && AwardsContainer && !AwardsContainer->childItems().isEmpty());
}

// Rebuilds the chips from the coach's titles. It reads selectedCoach without a check and relies on
// UpdateUi having made it.
void FrontOfficeCoachDetailsScreen::DisplayAwards() {
    if (!AwardsContainer) return;
    ObjectTreeUtils::DeleteChildItems(AwardsContainer);
    for (const std::string& title :
         MinorCoachRules::TitleTexts(selectedCoach->ListTitles, GetStringArray("minor_team_coach_titles"))) {
        QQuickItem* chip = InstantiateTemplate(AwardChipTemplate, AwardsContainer, true);
        // A chip that could not be created is passed over, and the remaining titles are still
        // tried.
        if (!chip) continue;
        auto* cell = new AwardChipCell(chip, chip);
        cell->SetAward(title);
        if (coachTeam) cell->SetBackgroundColor(TeamUiUtils::GetTeamColor(coachTeam->Color));
    }
}

// Opens the dialog only for a coach who has earned a level. Nothing is spent until
// OnTrainingValidateClick.
void FrontOfficeCoachDetailsScreen::OnTrainingClick() {
    if (!trainingDialog_ || !coachTeam || !selectedCoach || !selectedCoach->CanLevelUp()) return;
    trainingDialog_->SetMinorCoach(*selectedCoach, *coachTeam);
    trainingDialog_->Show();
}

void FrontOfficeCoachDetailsScreen::OnTrainingValidateClick() {
    // Wins open a level and a coach at the top has none left.
    if (!coachTeam || !selectedCoach || !selectedCoach->CanLevelUp()) return;
    // The price is read before the training, so the amount tested against the points is also the
    // one reported to analytics.
    const int price = selectedCoach->GetNextTrainingLevelPrice();
    // Points equal to the price are enough: with a price of 5, 5 points pass and 4 return without
    // a message, leaving the dialog open.
    if (coachTeam->TrainingPoints() < price) return;
    FrontOfficeEngine::GetInstance().TrainCoach(*coachTeam, *selectedCoach);
    SaveSeason(false);
    if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
        analytics->OnTrainingPointsSpent(price, "coaching");
    FxManager::Play(FxManager::SUCCESS);
    if (trainingDialog_) trainingDialog_->Hide(true);
    // Redrawn after the training, so the stars, the skills and the training button show the new
    // level before the particles play.
    UpdateUi();
    if (TrainingParticles) QMetaObject::invokeMethod(TrainingParticles, "play");
    SendEvent("EVENT_COACH_LEVEL_UP");
}

// Copies the coach's current values into the fields on each opening, so text left from an
// abandoned edit is replaced.
void FrontOfficeCoachDetailsScreen::OnEditClick() {
    if (!selectedCoach) return;
    SetText(EditDialogTitle, selectedCoach->Name);
    SetText(FirstNameField, selectedCoach->FirstName);
    SetText(NameField, selectedCoach->Name);
    SetText(BioField, selectedCoach->Bio);
    if (editDialog_) editDialog_->Show();
}

void FrontOfficeCoachDetailsScreen::OnValidateEditClick() {
    if (!selectedCoach) return;
    // Checked before anything is written: an invalid name shows the toast, leaves the sheet open
    // and changes nothing. Only this field is validated; the first name and the biography are just
    // trimmed and may be empty.
    const auto name = ScoutSheets::ValidName(NameField);
    if (!name) {
        ToastWithTranslation("international_scout_rename_error");
        return;
    }
    selectedCoach->FirstName = ScoutSheets::TrimmedField(FirstNameField);
    selectedCoach->Name = *name;
    selectedCoach->Bio = ScoutSheets::TrimmedField(BioField);
    SaveStaff();
    if (editDialog_) editDialog_->Hide(true);
    UpdateUi();
}

void FrontOfficeCoachDetailsScreen::OnEditAvatarClick() {
    if (!avatarPicker_ || !selectedCoach) return;
    // The answer arrives later, when the screen may already be destroyed. The QPointer then reads
    // as null and the callback stops, where a captured `this` would dangle.
    QPointer<FrontOfficeCoachDetailsScreen> self(this);
    avatarPicker_->Show(selectedCoach.get()).then([self](const NpcAvatarPicker::Answer& picked) {
        // Closing the picker without a choice, or with an empty one, keeps the old avatar and
        // saves nothing.
        if (!self || !picked || picked->empty()) return;
        self->selectedCoach->Avatar = *picked;
        self->SaveStaff();
        self->UpdateUi();
    });
}

// Lists the Name of each filled job in a fixed order, without the shown coach. If he is the
// pitching coach and the batting job is empty, the leader and the defense coach remain. The
// strings serve both as the popup's choices and as the key to find the coach again.
std::vector<std::string> FrontOfficeCoachDetailsScreen::SwitchCandidates(const BaseballCoaches& staff,
                                                                         const MinorCoach& shown) {
    std::vector<std::string> names;
    for (const auto& holder :
         {staff.LeaderCoach, staff.PitchingCoach, staff.BattingCoach, staff.DefenseCoach})
        if (holder) names.push_back(holder->Name);
    // Erases one entry at most, so another coach with the same Name stays in the list.
    if (const auto own = std::find(names.begin(), names.end(), shown.Name); own != names.end())
        names.erase(own);
    return names;
}

void FrontOfficeCoachDetailsScreen::OnSwitchWithClick() {
    if (!switchWithPopup_ || !baseballCoaches || !selectedCoach) return;
    const auto names = SwitchCandidates(*baseballCoaches, *selectedCoach);
    QPointer<FrontOfficeCoachDetailsScreen> self(this);
    // The list is captured by value, so the picked index refers to the names as they were shown,
    // even if the staff has changed since.
    switchWithPopup_->Show(GetString("draft_scout_switch_with"), names, -1).then([self, names](int picked) {
        // A negative index means that nothing was picked; the upper bound keeps the lookup below
        // inside the list.
        if (!self || picked < 0 || picked >= static_cast<int>(names.size())) return;
        auto& staff = *self->baseballCoaches;
        const auto other = staff.GetCoachByName(names[static_cast<std::size_t>(picked)]);
        // The other coach's job is read before either move, because the first SetScoutAtJob puts
        // the shown coach in that place.
        const auto otherJob = other ? staff.GetCoachJob(other) : std::nullopt;
        // Stops before any change if the name no longer leads to a coach, leads back to the shown
        // one, or belongs to someone without a job.
        if (!other || other == self->selectedCoach || !otherJob) return;
        // The two calls together make the swap: with the pitching coach shown and the batting
        // coach picked, the first goes to batting and the second to pitching. One call alone would
        // leave the exchange half done, so the staff is saved only after both.
        staff.SetScoutAtJob(self->selectedCoach, *otherJob);
        staff.SetScoutAtJob(other, self->coachType);
        self->SaveStaff();
        self->ToastWithTranslation("draft_scout_switch_with_success");
        // The page closes instead of redrawing, since coachType now names the job of the other
        // coach.
        self->Finish(true);
    });
}

void FrontOfficeCoachDetailsScreen::OnFireClick() {
    // The coach keeps his job until someone is hired for it.
    const Job job = coachType;
    Finish(false);
    NavigateToScreen("Clubhouse/FrontOffice/FrontOfficeCoachPicker",
                     std::make_shared<FrontOfficeCoachPickerArgs>(job));
}

// Stores the staff after an edit, a new avatar or a switch. A failure is logged and not passed on,
// so callers continue as if saved and the change remains in memory.
void FrontOfficeCoachDetailsScreen::SaveStaff() {
    try {
        FrontOfficeEngine::GetInstance().SaveCoaches();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb

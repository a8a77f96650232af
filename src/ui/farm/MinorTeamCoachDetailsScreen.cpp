/*
 * Shows the farm team's current coach and applies the changes made to him here. Navigation loads
 * the farm team, and UpdateUi takes the coach from it and redraws the page; the click handlers
 * then work on that same coach. A level, a portrait or an edit follows one path: change the coach,
 * save the farm team, call UpdateUi. Handlers that rely on a dialog's answer test their conditions
 * again, since the state may have moved while it was open.
 */
#include "ui/farm/MinorTeamCoachDetailsScreen.h"

#include "sports/baseball/BaseballMinorTeam.h"
#include "model/MinorCoachRules.h"
#include "model/NumberExtensions.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "ui/farm/FarmUi.h"
#include "ui/framework/AvatarView.h"
#include "ui/farm/MinorTeamCoachSkillsScreen.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/NpcAvatarPicker.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/player/PlayerTrainingDialog.h"

#include <QMetaObject>
#include <QQmlComponent>

namespace xb {


MinorTeamCoachDetailsScreen::MinorTeamCoachDetailsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(CoachName, "CoachName", WidgetKind::Text);
    BindWidget(JobTitle, "JobTitle", WidgetKind::Text);
    BindWidget(ScoutSubtitle, "ScoutSubtitle", WidgetKind::Text);
    BindWidget(ScoutBio, "ScoutBio", WidgetKind::Text);
    BindWidget(StatsCoachingRecord, "StatsCoachingRecord", WidgetKind::Text);
    BindWidget(StatsRecordPercentage, "StatsRecordPercentage", WidgetKind::Text);
    BindWidget(SkillCoaching, "SkillCoaching", WidgetKind::Text);
    BindWidget(SkillBatting, "SkillBatting", WidgetKind::Text);
    BindWidget(SkillPitching, "SkillPitching", WidgetKind::Text);
    BindWidget(NextLevelProgressBar, "NextLevelProgressBar");
    BindWidget(NextLevelLabel, "NextLevelLabel", WidgetKind::Text);
    BindWidget(LevelUpAvailable, "LevelUpAvailable");
    BindWidget(AwardsContainer, "AwardsContainer");
    BindWidget(ListStars, "ListStars");
    BindWidget(TrainingParticles, "TrainingParticles");
    BindWidget(NameField, "NameField", WidgetKind::Text);
    BindWidget(BioField, "BioField", WidgetKind::Text);
    BindWidget(AvatarUrlField, "AvatarUrlField", WidgetKind::Text);
    // The chip is a QML component carried by the root item as a property, not a child to be found
    // by name.
    if (root) AwardChipTemplate = root->property("chipTemplate").value<QQmlComponent*>();
    teamHeader = new TeamHeaderOrion(qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")), this);
    avatar = new AvatarView(qobject_cast<QQuickItem*>(FindObject("AvatarView")), this);
    // This dialog and the avatar picker exist only when the layout has their items, so their users
    // test for null; the edit sheet is created in every case and is used without a test.
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("TrainingDialog"))) {
        trainingDialog = new PlayerTrainingDialog(sheet, sheet);
        ClickRelay::Connect(trainingDialog->TrainButton, [this] { OnTrainingValidateClick(); }, this);
    }
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("NpcAvatarPicker")))
        avatarPicker = new NpcAvatarPicker(picker, this);
    editDialog = new GameBottomSheet(qobject_cast<QQuickItem*>(FindObject("EditDialog")), this);
    ConnectClick("TrainingButton", [this] { OnTrainingClick(); });
    ConnectClick("EditButton", [this] { OnEditClick(); });
    ConnectClick("ValidateEditButton", [this] { OnValidateEditClick(); });
    ConnectClick("EditAvatarButton", [this] { OnEditAvatarClick(); });
    ConnectClick("SkillsButton", [this] { OnSkillsClick(); });
    ConnectClick("NewCoachButton", [this] { NavigateToScreen("Clubhouse/MinorTeam/MinorTeamCoachesScreen"); });
}

void MinorTeamCoachDetailsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the farm team already loaded; UpdateUi still runs, because another screen
    // may have changed its coach.
    if (!fromBack) minorTeam = FarmUi::LoadFarm();
    UpdateUi();
}

void MinorTeamCoachDetailsScreen::UpdateUi() {
    if (!minorTeam || !coachTeam) return;
    // Back from the market, the page shows whoever coaches now.
    minorCoach = minorTeam->GetCurrentCoach();
    teamHeader->SetTeam(minorTeam->Color, minorTeam->Logo);
    SetText(teamHeader->TeamName, minorTeam->GetTeamCompleteName(*coachTeam));
    SetText(CoachName, minorCoach->GetCompleteName());
    SetText(JobTitle, GetString("awards_subtitle", {minorTeam->GetTeamCompleteName(*coachTeam)}));
    avatar->SetNpc(minorCoach);
    SetText(ScoutSubtitle, GetString("minor_team_coach_subtitle", {minorCoach->Age}));
    SetText(ScoutBio, minorCoach->Bio);
    SetText(StatsCoachingRecord, std::to_string(minorCoach->Wins) + "-" + std::to_string(minorCoach->Loses));
    SetText(StatsRecordPercentage, NumberExtensions::ToPercentageString(minorCoach->GetWinningPercentage()));
    // Stored in steps of ten percent: 2 reads as 20 percent, unlike the batting and pitching
    // bonuses, which are shown as they are.
    SetText(SkillCoaching, std::to_string(10 * minorCoach->CoachingBonus) + "%");
    SetText(SkillBatting, std::to_string(minorCoach->BatterBonus) + "%");
    SetText(SkillPitching, std::to_string(minorCoach->PitchingBonus) + "%");

    // One of three states is shown. A level ready to buy shows its notice and hides titles and
    // progress; below the top level, progress and titles show; at the top, titles alone.
    const bool canLevelUp = minorCoach->CanLevelUp();
    SetVisible(LevelUpAvailable, canLevelUp);
    SetVisible(AwardsContainer, !canLevelUp);
    const bool isTop = minorCoach->HasReachedMaxLevel();
    SetVisible(NextLevelProgressBar, !canLevelUp && !isTop);
    SetVisible(NextLevelLabel, !canLevelUp && !isTop);
    if (!canLevelUp && !isTop) {
        // Progress is measured in total wins against the next level's requirement. With 40 needed
        // and 30 won, the bar stands at 0.75 and the label asks for 10 more.
        const int needed = MinorCoach::GetRequiredWinsForLevel(minorCoach->Level + 1);
        // A requirement of zero fills the bar instead of dividing by it, and wins beyond the
        // requirement stop at 1.0.
        if (NextLevelProgressBar)
            NextLevelProgressBar->setProperty("fraction", needed > 0 ? std::min(1.0, 1.0 * minorCoach->Wins / needed) : 1.0);
        SetText(NextLevelLabel,
                GetString("minor_team_coach_next_level_needed", {needed - minorCoach->Wins, minorCoach->Name}));
    }
    // Must come after the visibility set above, because it hides the container again when the
    // coach has no titles. While a level is on offer the container is hidden, so its chips are not
    // rebuilt.
    if (!canLevelUp) DisplayAwards();
    if (ListStars) ListStars->setProperty("level", minorCoach->Level);
}

void MinorTeamCoachDetailsScreen::DisplayAwards() {
    if (!AwardsContainer) return;
    // UpdateUi runs after every change, so the old chips go first or the titles would pile up.
    ObjectTreeUtils::DeleteChildItems(AwardsContainer);
    const auto texts = MinorCoachRules::TitleTexts(minorCoach->ListTitles, GetStringArray("minor_team_coach_titles"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QQuickItem* chip = InstantiateTemplate(AwardChipTemplate, AwardsContainer, true);
        // A chip that cannot be created is skipped; the others keep the number of their title.
        if (!chip) continue;
        chip->setObjectName(QStringLiteral("AwardChip") + QString::number(i));
        chip->setProperty("text", QString::fromStdString(texts[i]));
    }
    SetVisible(AwardsContainer, !texts.empty());
}

void MinorTeamCoachDetailsScreen::OnTrainingClick() {
    // The dialog opens only when a level is due; the points are checked later, on validation.
    if (!trainingDialog || !coachTeam || !minorCoach || !minorCoach->CanLevelUp()) return;
    trainingDialog->SetMinorCoach(*minorCoach, *coachTeam);
}

void MinorTeamCoachDetailsScreen::OnTrainingValidateClick() {
    // Tested again here because the dialog's button can be pressed after the state has changed,
    // for instance a second time once the level is taken.
    if (!minorCoach || !coachTeam || !minorCoach->CanLevelUp()) return;
    // Read before LevelUp, as it is the price of the next level: the amount tested must be the
    // amount charged.
    const int price = minorCoach->GetNextTrainingLevelPrice();
    if (coachTeam->TrainingPoints() < price) return;
    minorCoach->LevelUp();
    VornEngine::AddTrainingPoints(*coachTeam, -price, "minor_coach");
    // The purchase touches both the club's points and the farm coach, so the farm team's save is
    // handed to the season's save.
    SaveSeasonWith([] { DataContainer::Instance().SaveMinorTeam(); });
    FxManager::Play(FxManager::SUCCESS);
    if (trainingDialog) trainingDialog->Hide(true);
    UpdateUi();
    if (TrainingParticles) QMetaObject::invokeMethod(TrainingParticles, "play");
    SendEvent("EVENT_MINOR_COACH_LEVEL_UP");
}

void MinorTeamCoachDetailsScreen::OnEditAvatarClick() {
    if (!avatarPicker || !minorCoach) return;
    // The answer arrives later. The weak pointer tells whether the screen still exists, while the
    // shared coach makes sure the portrait goes to the man it was picked for, even if the page has
    // since moved to another.
    QPointer<MinorTeamCoachDetailsScreen> self(this);
    const auto coach = minorCoach;
    avatarPicker->Show(coach.get()).then([self, coach](const NpcAvatarPicker::Answer& picked) {
        // No answer or an empty one keeps the present portrait, and nothing is saved.
        if (!self || !picked || picked->empty()) return;
        coach->Avatar = *picked;
        DataContainer::Instance().SaveMinorTeam();
        self->UpdateUi();
    });
}

void MinorTeamCoachDetailsScreen::OnSkillsClick() {
    NavigateToScreen(MinorTeamCoachSkillsScreen::GetScreenLink());
}

void MinorTeamCoachDetailsScreen::OnEditClick() {
    if (!minorCoach) return;
    // The fields are refilled from the coach at each opening, so text left from an abandoned edit
    // does not return.
    SetText(NameField, minorCoach->Name);
    SetText(BioField, minorCoach->Bio);
    SetText(AvatarUrlField, minorCoach->CustomAvatarUrl);
    editDialog->Show();
}

void MinorTeamCoachDetailsScreen::OnValidateEditClick() {
    if (!minorCoach) return;
    // A field missing from the layout reads as empty text and goes through the same rules as one
    // left blank.
    const auto text = [](QQuickItem* field) {
        return field ? field->property("text").toString().toStdString() : std::string();
    };
    // Copied before Edit, which may overwrite it; the comparison below needs the earlier value.
    const std::string oldPicture = minorCoach->CustomAvatarUrl;
    // A refused name ends here with the sheet still open and nothing saved. A refused picture only
    // warns, then goes on to the save and closes the sheet.
    switch (MinorCoachRules::Edit(*minorCoach, text(NameField), text(BioField), text(AvatarUrlField))) {
    case MinorCoachRules::EditResult::NameRefused: ToastWithTranslation("international_scout_rename_error"); return;
    case MinorCoachRules::EditResult::PictureRefused: ToastWithTranslation("player_avatar_error"); break;
    case MinorCoachRules::EditResult::Saved: break;
    }
    // Cleared before UpdateUi redraws the portrait, so that an image cached for this coach is not
    // shown in place of the new one. An unchanged address keeps the cache.
    if (minorCoach->CustomAvatarUrl != oldPicture) TeamUiUtils::ClearAvatarCache(minorCoach->Id);
    DataContainer::Instance().SaveMinorTeam();
    editDialog->Hide(true);
    UpdateUi();
}

} // namespace xb

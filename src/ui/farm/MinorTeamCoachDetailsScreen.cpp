#include "ui/farm/MinorTeamCoachDetailsScreen.h"

#include "baseball/BaseballMinorTeam.h"
#include "model/MinorCoachRules.h"
#include "model/NumberExtensions.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "ui/farm/FarmUi.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/TeamUiUtils.h"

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
    BindWidget(NameField, "NameField", WidgetKind::Text);
    BindWidget(BioField, "BioField", WidgetKind::Text);
    BindWidget(AvatarUrlField, "AvatarUrlField", WidgetKind::Text);
    if (root) AwardChipTemplate = root->property("chipTemplate").value<QQmlComponent*>();
    teamHeader = new TeamHeaderOrion(qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")), this);
    avatar = new AvatarView(qobject_cast<QQuickItem*>(FindObject("AvatarView")), this);
    trainingDialog = new ConfirmPopup(qobject_cast<QQuickItem*>(FindObject("TrainingDialog")), this);
    editDialog = new GameBottomSheet(qobject_cast<QQuickItem*>(FindObject("EditDialog")), this);
    ConnectClick("TrainingButton", [this] { OnTrainingClick(); });
    ConnectClick("EditButton", [this] { OnEditClick(); });
    ConnectClick("ValidateEditButton", [this] { OnValidateEditClick(); });
    ConnectClick("NewCoachButton", [this] { NavigateToScreen("Clubhouse/MinorTeam/MinorTeamCoachesScreen"); });
}

void MinorTeamCoachDetailsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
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
    SetText(SkillCoaching, std::to_string(10 * minorCoach->CoachingBonus) + "%");
    SetText(SkillBatting, std::to_string(minorCoach->BatterBonus) + "%");
    SetText(SkillPitching, std::to_string(minorCoach->PitchingBonus) + "%");

    const bool canLevelUp = minorCoach->CanLevelUp();
    SetVisible(LevelUpAvailable, canLevelUp);
    SetVisible(AwardsContainer, !canLevelUp);
    const bool isTop = minorCoach->HasReachedMaxLevel();
    SetVisible(NextLevelProgressBar, !canLevelUp && !isTop);
    SetVisible(NextLevelLabel, !canLevelUp && !isTop);
    if (!canLevelUp && !isTop) {
        const int needed = MinorCoach::GetRequiredWinsForLevel(minorCoach->Level + 1);
        if (NextLevelProgressBar)
            NextLevelProgressBar->setProperty("fraction", needed > 0 ? std::min(1.0, 1.0 * minorCoach->Wins / needed) : 1.0);
        SetText(NextLevelLabel,
                GetString("minor_team_coach_next_level_needed", {needed - minorCoach->Wins, minorCoach->Name}));
    }
    if (!canLevelUp) DisplayAwards();
    if (ListStars) ListStars->setProperty("level", minorCoach->Level);
}

void MinorTeamCoachDetailsScreen::DisplayAwards() {
    if (!AwardsContainer) return;
    ObjectTreeUtils::DeleteChildItems(AwardsContainer);
    const auto texts = MinorCoachRules::TitleTexts(minorCoach->ListTitles, GetStringArray("minor_team_coach_titles"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QQuickItem* chip = InstantiateTemplate(AwardChipTemplate, AwardsContainer, true);
        if (!chip) continue;
        chip->setObjectName(QStringLiteral("AwardChip") + QString::number(i));
        chip->setProperty("text", QString::fromStdString(texts[i]));
    }
    SetVisible(AwardsContainer, !texts.empty());
}

void MinorTeamCoachDetailsScreen::OnTrainingClick() {
    if (!minorCoach || !minorCoach->CanLevelUp()) return;
    if (auto* hint = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(trainingDialog->Root(), QStringLiteral("ConfirmHint"))))
        SetText(hint, GetString("minor_team_coach_level_up_hint",
                                {minorCoach->Name, minorCoach->Level + 1, minorCoach->GetNextTrainingLevelPrice()}));
    QPointer<MinorTeamCoachDetailsScreen> self(this);
    trainingDialog->ShowForAnswer().then([self](bool confirmed) {
        if (self && confirmed) self->OnTrainingValidateClick();
    });
}

void MinorTeamCoachDetailsScreen::OnTrainingValidateClick() {
    if (!minorCoach || !coachTeam || !minorCoach->CanLevelUp()) return;
    const int price = minorCoach->GetNextTrainingLevelPrice();
    if (coachTeam->TrainingPoints() < price) {
        ToastWithTranslation("minor_team_coach_level_up_error");
        return;
    }
    minorCoach->LevelUp();
    VornEngine::AddTrainingPoints(*coachTeam, -price, "minor_coach");
    SaveSeason(false);
    DataContainer::Instance().SaveMinorTeam();
    FxManager::Play(FxManager::SUCCESS);
    UpdateUi();
    SendEvent("EVENT_MINOR_COACH_LEVEL_UP");
}

void MinorTeamCoachDetailsScreen::OnEditClick() {
    if (!minorCoach) return;
    SetText(NameField, minorCoach->Name);
    SetText(BioField, minorCoach->Bio);
    SetText(AvatarUrlField, minorCoach->CustomAvatarUrl);
    editDialog->Show();
}

void MinorTeamCoachDetailsScreen::OnValidateEditClick() {
    if (!minorCoach) return;
    const auto text = [](QQuickItem* field) {
        return field ? field->property("text").toString().toStdString() : std::string();
    };
    const std::string oldPicture = minorCoach->CustomAvatarUrl;
    switch (MinorCoachRules::Edit(*minorCoach, text(NameField), text(BioField), text(AvatarUrlField))) {
    case MinorCoachRules::EditResult::NameRefused: ToastWithTranslation("international_scout_rename_error"); return;
    case MinorCoachRules::EditResult::PictureRefused: ToastWithTranslation("player_avatar_error"); break;
    case MinorCoachRules::EditResult::Saved: break;
    }
    if (minorCoach->CustomAvatarUrl != oldPicture) TeamUiUtils::ClearAvatarCache(minorCoach->Id);
    DataContainer::Instance().SaveMinorTeam();
    editDialog->Hide(true);
    UpdateUi();
}

} // namespace xb

#pragma once
// One assistant coach of the front office: his job, record, grade and
// bonuses, his level stars and way to the next level, and the ways to train,
// rename, re-portrait, move or replace him.

#include "sports/baseball/BaseballCoaches.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

class AvatarView;
class GameBottomSheet;
class GenericStringPickerPopup;
class MinorCoach;
class NpcAvatarPicker;
class PlayerTrainingDialog;
class TeamHeaderOrion;

class FrontOfficeCoachDetailsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit FrontOfficeCoachDetailsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_COACH_DETAILS"; }

    void UpdateUi();
    void OnTrainingClick();
    void OnTrainingValidateClick();
    void OnEditClick();
    void OnValidateEditClick();
    void OnEditAvatarClick();
    void OnSwitchWithClick();
    void OnFireClick();

    // The names the switch list offers: the other hired coaches, leader,
    // pitching, batting, defense, without the first one of the shown name.
    static std::vector<std::string> SwitchCandidates(const BaseballCoaches& staff, const MinorCoach& shown);

    const std::shared_ptr<MinorCoach>& SelectedCoach() const { return selectedCoach; }

    QPointer<QQuickItem> CoachName;
    QPointer<QQuickItem> JobTitle;
    QPointer<QQuickItem> ScoutSubtitle;
    QPointer<QQuickItem> ScoutBio;
    QPointer<QQuickItem> StatsCoachingRecord;
    QPointer<QQuickItem> StatsCoachingRecordPercentage;
    QPointer<QQuickItem> StatsCoachingGrade;
    QPointer<QQuickItem> StatsSkillsLeadership;
    QPointer<QQuickItem> StatsSkillsPitching;
    QPointer<QQuickItem> StatsSkillsBatting;
    QPointer<QQuickItem> StatsSkillsDefense;
    QPointer<QQuickItem> ProgressBar;
    QPointer<QQuickItem> NextLevelProgressBar;
    QPointer<QQuickItem> NextLevelLabel;
    QPointer<QQuickItem> LevelUpAvailable;
    QPointer<QQuickItem> AwardsContainer;
    QPointer<QQmlComponent> AwardChipTemplate;
    std::vector<QPointer<QQuickItem>> ListStars;
    QPointer<QQuickItem> TrainingParticles;
    QPointer<QQuickItem> EditDialogTitle;
    QPointer<QQuickItem> FirstNameField;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> BioField;
    QPointer<QQuickItem> TrainingButton;

private:
    void DisplayAwards();
    void SaveStaff();

    std::shared_ptr<BaseballCoaches> baseballCoaches;
    std::shared_ptr<MinorCoach> selectedCoach;
    BaseballCoaches::CoachType coachType = BaseballCoaches::CoachType::LEADER;
    TeamHeaderOrion* teamHeader_ = nullptr;
    AvatarView* avatar_ = nullptr;
    GameBottomSheet* editDialog_ = nullptr;
    GenericStringPickerPopup* switchWithPopup_ = nullptr;
    NpcAvatarPicker* avatarPicker_ = nullptr;
    PlayerTrainingDialog* trainingDialog_ = nullptr;
};

} // namespace xb

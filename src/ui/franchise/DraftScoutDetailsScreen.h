/*
 * Declares the screen for one job of the draft staff and the scout who holds it. OnNavigateTo sets
 * `scoutType`, `draftScouts` and `scout`, UpdateUi draws from them, and the click handlers change
 * the scout or his job and then save, redraw or close.
 */
#pragma once
// One scout of the draft staff: his job, skills, grade and titles, his way to
// the next level, and the ways to rename, re-portrait, move or replace him.

#include "model/DraftScouts.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <vector>

class QQmlComponent;

namespace xb {

class AvatarView;
class GameBottomSheet;
class GenericStringPickerPopup;
class NpcAvatarPicker;
class PlayerTrainingDialog;
class TeamHeaderOrion;

class DraftScoutDetailsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit DraftScoutDetailsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_DRAFT_SCOUT_DETAILS"; }

    // Call it only with a scout loaded; it redraws the awards too.
    void UpdateUi();
    void DisplayAwards();
    // Empty without a scout or when he has no titles.
    std::vector<std::string> GetListTitlesToDisplay() const;
    void OnTrainingClick();
    // Runs from the button inside the training dialog, not from TrainingButton.
    void OnTrainingValidateClick();
    void OnEditClick();
    void OnValidateEditClick();
    void OnSwitchWithClick();
    void OnFireClick();
    void OnEditAvatarClick();

    // None before the first navigation and when the job is vacant.
    const std::shared_ptr<DraftScout>& SelectedScout() const { return scout; }

    QPointer<QQuickItem> ScoutTitle;
    QPointer<QQuickItem> JobTitle;
    QPointer<QQuickItem> ScoutSubtitle;
    QPointer<QQuickItem> ScoutBio;
    QPointer<QQuickItem> StatsScoutGrade;
    QPointer<QQuickItem> StatsScoutedProspects;
    QPointer<QQuickItem> SkillLeadership;
    QPointer<QQuickItem> SkillPitching;
    QPointer<QQuickItem> SkillBatting;
    QPointer<QQuickItem> NextLevelLabel;
    QPointer<QQuickItem> ProgressBar;
    QPointer<QQuickItem> LevelUpAvailable;
    QPointer<QQuickItem> NextLevelProgressBar;
    QPointer<QQuickItem> AwardsContainer;
    QPointer<QQmlComponent> AwardChipTemplate;
    std::vector<QPointer<QQuickItem>> ListStars;
    QPointer<QQuickItem> EditDialogTitle;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> BioField;
    QPointer<QQuickItem> TrainingButton;

private:
    // Does not throw on a standard exception, so callers get no sign of a failed save.
    void SaveStaff();

    std::shared_ptr<DraftScouts> draftScouts;
    std::shared_ptr<DraftScout> scout;
    // The job the screen was opened for; after a swap it no longer matches `scout`.
    DraftScouts::ScoutType scoutType = DraftScouts::ScoutType::LEADER;
    // This and the helpers below stay null when the layout lacks their item, so each is tested
    // before use.
    TeamHeaderOrion* teamHeader_ = nullptr;
    AvatarView* avatar_ = nullptr;
    GameBottomSheet* editDialog_ = nullptr;
    GenericStringPickerPopup* switchWithPopup_ = nullptr;
    NpcAvatarPicker* avatarPicker_ = nullptr;
    PlayerTrainingDialog* trainingDialog_ = nullptr;
};

} // namespace xb

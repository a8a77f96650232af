/*
 * Holds the page's widgets, its dialogs and the farm team and coach they show. OnNavigateTo loads
 * the team, UpdateUi derives the coach from it, and the handlers act on that coach, so none of
 * them has anything to work on before the first successful UpdateUi.
 */
#pragma once
// The farm coach's page: identity, record, bonuses, level and titles; a
// level bought with training points, the edit of his name, biography and
// picture, his portrait, and the ways to his skills and the coach market.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class AvatarView;
class BaseballMinorTeam;
class GameBottomSheet;
class MinorCoach;
class NpcAvatarPicker;
class PlayerTrainingDialog;
class TeamHeaderOrion;

class MinorTeamCoachDetailsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit MinorTeamCoachDetailsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MINOR_TEAM_COACH_DETAILS"; }

    // Can be called at any time: it does nothing without a farm team and a club, and otherwise
    // rereads the coach before drawing.
    void UpdateUi();
    void OnTrainingClick();
    void OnTrainingValidateClick();
    void OnEditClick();
    void OnValidateEditClick();
    void OnEditAvatarClick();
    void OnSkillsClick();

    QPointer<QQuickItem> CoachName;
    QPointer<QQuickItem> JobTitle;
    QPointer<QQuickItem> ScoutSubtitle;
    QPointer<QQuickItem> ScoutBio;
    QPointer<QQuickItem> StatsCoachingRecord;
    QPointer<QQuickItem> StatsRecordPercentage;
    QPointer<QQuickItem> SkillCoaching;
    QPointer<QQuickItem> SkillBatting;
    QPointer<QQuickItem> SkillPitching;
    QPointer<QQuickItem> NextLevelProgressBar;
    QPointer<QQuickItem> NextLevelLabel;
    QPointer<QQuickItem> LevelUpAvailable;
    QPointer<QQuickItem> AwardsContainer;
    QPointer<QQuickItem> ListStars;
    QPointer<QQuickItem> TrainingParticles;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> BioField;
    QPointer<QQuickItem> AvatarUrlField;
    QPointer<QQmlComponent> AwardChipTemplate;

private:
    // Needs minorCoach to be set; UpdateUi calls it once that is done.
    void DisplayAwards();

    std::shared_ptr<BaseballMinorTeam> minorTeam;
    // Follows minorTeam's current coach and is replaced at each UpdateUi, so work that finishes
    // later should hold its own copy of the pointer.
    std::shared_ptr<MinorCoach> minorCoach;
    TeamHeaderOrion* teamHeader = nullptr;
    AvatarView* avatar = nullptr;
    // Stays null when the layout has no such dialog, as does avatarPicker.
    PlayerTrainingDialog* trainingDialog = nullptr;
    NpcAvatarPicker* avatarPicker = nullptr;
    GameBottomSheet* editDialog = nullptr;
};

} // namespace xb

#pragma once
// The season hub, home screen of a running save and root of the screen
// stack: the user's next game or the off-season, the next steps of the
// calendar, the header counters and the shortcuts. It moves the season on one
// game day at a time: it finishes the day after the user's game, plays the
// days his team has off, runs the automatic days he asks for, plays out the
// playoffs once his team is out and hands a complete season over to the
// end-of-season screen.
//
// A day's work runs on the worker pool under the loading overlay, which
// takes every tap, so the season never changes while it runs; the next day
// starts only once the previous one, its save and its follow-ups are done.
// The screen's parts live in NextGameScreen.cpp (entry, header, buttons),
// NextGameScreenRedraw.cpp (redraw and season phases),
// NextGameScreenDays.cpp (finishing days), NextGameScreenLogos.cpp (custom
// logos) and NextGameScreenFirstRun.cpp (the new player's welcome and the
// achievement banners).

#include "sports/baseball/AutoDayRun.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/hub/UnlockedAchievementView.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QPropertyAnimation;
class QQmlComponent;

namespace xb {

class BaseballGameScore;
class BaseballLevelPopup;
class GamePopup;
struct GameSettings;
class BaseballSeason;
class BottomView;
class ConfirmPopup;
class DailyBonusView;
class MinorTeam;
class RandomEvent;
class RandomEventPopup;
class FeedCardView;
class NextGameCardDetails;
class NextStepsCard;
class OffseasonCard;
class ScoutingMetadata;
class TeamHeaderOrion;
class TrainingChecklistDialog;
class TutorialView;

class NextGameScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit NextGameScreen(QQuickItem* root);
    ~NextGameScreen() override;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_NEXT_GAME"; }
    // The hub is the root of the stack: nothing closes it but the hand-over
    // to the end-of-season screen, and the back key does nothing.
    void Finish(bool) override {}
    void OnBackPressed() override {}

    void UpdateHeaderUi();
    void UpdateHeaderActionsUi();
    // Franchise-player mode: the roster player takes the franchise player's
    // ratings and a pitcher due for training is offered it; a club that lost
    // him is taken again from the profile, once.
    void UpdateMyFranchisePlayerUi();
    // Redraws the hub from the season and moves it on where the season calls for it.
    void UpdateUi();
    void UpdateOffseasonUi();
    void StartSpringTraining();
    // The loading overlay; forced, it shows at once and stops a fade-out.
    void StartLoading(bool forceShow, const std::string& resKey);
    void EndLoading();
    void LaunchEndSeasonScreen();

    // Finishes the current game day under the overlay, kept up at least
    // MIN_LOADING_MS; then backs the slot up on every tenth day, runs the
    // day's follow-ups and redraws. A failed day or save ends the overlay,
    // toasts the error and leaves the day to be tried again.
    void FinishCurrentGameDay(bool shouldSave);
    // Days one after another under the overlay with their progress, until
    // the target's stop, a stop asked for with StopAutoDays, or a day that
    // brings a story, an interview or a challenge, whose dialog shows once
    // the overlay is gone.
    void StartAutoDays(AutoDayRun::Target target);
    void StopAutoDays();
    // A day or a run of days is under way: the season must not be changed.
    bool IsBusy() const { return isBusy_; }
    // The last day could not be finished or saved; the play button tries it again.
    bool HasFailedDay() const { return hasFailedDay_; }

    // Button handlers.
    void OnPlayClick();
    void OnLineupClick();
    void SeeNextGameTeam(bool isHomeTeam);
    void OnMatchupClick();
    void OnInboxClick();
    void OnNewsClick();
    void OnSeasonClick();
    void OnStadiumClick();
    void OnTrainingClick();
    void OnFranchisePlayerClick();
    void OnMyCollegeClick();
    void OnBeginnerGuideClick();
    void OnTrainingChecklistClick();
    void OnChefChallengeClick();
    void OnExpeditionClick();
    // The welcome's close button: the first steps of the tutorial, or the
    // challenges when the tutorial is switched off.
    void OnNewPlayerPopupClosed();

    // The first visit of a new player: the welcome and, above it, the
    // question of how well he knows the game. Clears the settings' first
    // season, so it runs once per device.
    void ShowNewPlayerPopup(const std::shared_ptr<GameSettings>& settings);
    // The banners of the achievements waiting to be announced, one after
    // another in the order they were unlocked; none in franchise-player mode,
    // whose queue keeps its entries.
    void DisplayUnlockedAchievement();
    // The banner on show, or null.
    UnlockedAchievementView* ShownAchievementBanner() const { return achievementBanner_; }

    // The logos of teams whose stored avatar is a picture address, fetched
    // again into the logo cache when the image shows none.
    void TryToRefreshCustomLogo(const SportsTeam& team, QQuickItem* image);
    // Downloads, one at a time under the overlay, the custom logos of a new
    // league that are still picture addresses, then saves and redraws; a
    // failed download leaves that team without a custom logo. Once per
    // profile. True while downloads are under way.
    bool CheckCustomLogos(bool shouldUpdateUi, int currentIndex, int totalImages);

    // Header.
    QPointer<QQuickItem> TrainingPointsButton;
    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQuickItem> LeaderboardsButton;
    QPointer<QQuickItem> MatchupButton;
    QPointer<QQuickItem> EpicModeButton;
    QPointer<QQuickItem> EventsButton;
    QPointer<QQuickItem> EventsUnreadChip;
    QPointer<QQuickItem> DailyBonusButton;
    QPointer<QQuickItem> InboxUnreadChip;
    QPointer<QQuickItem> NewsUnreadChip;
    // Next-game card.
    QPointer<QQuickItem> NextGameCard;
    QPointer<QQuickItem> NextGameTitle;
    QPointer<QQuickItem> HomeTeamLabel;
    QPointer<QQuickItem> HomeTeamLogo;
    QPointer<QQuickItem> HomeTeamRecordLabel;
    QPointer<QQuickItem> AwayTeamLabel;
    QPointer<QQuickItem> AwayTeamLogo;
    QPointer<QQuickItem> AwayTeamRecordLabel;
    QPointer<QQuickItem> PlayButton;
    QPointer<QQuickItem> PlayButtonText;
    QPointer<QQuickItem> AutoDaysRow;
    QPointer<QQuickItem> AutoDaysWeekButton;
    QPointer<QQuickItem> AutoDaysSeasonButton;
    // Shortcuts, hidden until a rule shows them.
    QPointer<QQuickItem> StadiumButton;
    QPointer<QQuickItem> StadiumButtonText;
    QPointer<QQuickItem> MyFranchisePlayerButton;
    QPointer<QQuickItem> CollegeButton;
    QPointer<QQuickItem> InternationalButton;
    QPointer<QQuickItem> ProdigyButton;
    QPointer<QQuickItem> ChefChallengeButton;
    QPointer<QQuickItem> ExpeditionButton;
    // Cards and the views of later parts of the game.
    QPointer<QQuickItem> NextStepsCardView;
    QPointer<QQuickItem> OffseasonCardView;
    QPointer<QQuickItem> PersonaCard;
    QPointer<QQuickItem> RandomEventView;
    QPointer<QQuickItem> NewPlayerPopup;
    QPointer<QQuickItem> TutorialView;
    QPointer<QQuickItem> TrainingChecklistDialog;
    QPointer<QQuickItem> PopupContainer;
    QPointer<QQuickItem> UnlockedAchievementContainer;
    QPointer<QQmlComponent> UnlockedAchievementTemplate;
    QPointer<QQmlComponent> BaseballLevelPopupTemplate;
    // Loading overlay.
    QPointer<QQuickItem> LoadingScreen;
    QPointer<QQuickItem> LoadingScreenText;
    QPointer<QQuickItem> LoadingProgressText;
    QPointer<QQuickItem> StopAutoDaysButton;

    NextStepsCard* nextStepsCard = nullptr;
    OffseasonCard* offseasonCard = nullptr;
    NextGameCardDetails* nextGameCardDetails = nullptr;
    ConfirmPopup* interviewPopup = nullptr;
    GamePopup* newPlayerPopup = nullptr;
    DailyBonusView* dailyBonusView = nullptr;
    RandomEventPopup* randomEventPopup = nullptr;
    FeedCardView* feedCard = nullptr;
    ::xb::TutorialView* tutorialView = nullptr;
    ::xb::TrainingChecklistDialog* trainingChecklistDialog = nullptr;

private:
    struct PendingDay;

    std::shared_ptr<BaseballSeason> Season() const;
    std::string UserTeamId() const;
    // The user's team as the season holds it now (a day put back makes new objects).
    void ReloadCoachTeam();
    void PlayBackgroundMusic();
    void ReportTeamMetadata();
    // The tutorial overlay on every entry, out of the franchise-player and special modes.
    void InitTutorial(bool fromBack);
    // The live-ops message due now, on every entry: one that came due while
    // the player was away shows on the return, before the next online game.
    void CheckForLiveOpsIam();
    static const ScoutingMetadata& ScoutingMetadataOnce();
    // It is the pick day, international scouting is on and the scouts found a
    // prospect to sign.
    static bool HasProspectToSign(const BaseballSeason& current);
    bool CanStartDay() const;
    // A story or the interview offer waits for the player's answer.
    bool IsDialogOpen() const;
    void DrawAutoDays(BaseballSeason& season);
    void DrawNextGame(BaseballSeason& season, const BaseballGameScore& game);
    void DrawShortcuts(BaseballSeason& season, bool isHomeGame);
    void PlayOutPlayoffs();
    void ShowTeamLogo(QQuickItem* image, const SportsTeam& team);

    // The day's work; `done` gets whether the day was finished and saved.
    void RunDay(bool shouldSave, std::function<void(bool)> done);
    void OnDayFailed();
    void RunNextAutoDay();
    void EndAutoDays();
    void ShowAutoDaysProgress();
    // The follow-ups of a finished day, in order; `then` runs after the last.
    void RunFollowUps(std::function<void()> then);
    bool GenerateEventIfNeeded();
    bool GenerateDuzevuridiEventIfNeeded();
    // `eventOwner` keeps the event's catalogue alive until the event shows.
    void ShowEvent(RandomEvent* event, std::shared_ptr<MinorTeam> minorTeam, std::shared_ptr<const void> eventOwner);
    // At once, or, during a run, once the run has stopped and its overlay is gone.
    void ShowWhenRunEnds(std::function<void()> show);
    // Whether a new player challenge was drawn.
    bool GenerateProceduralChallengeIfNeeded();
    void UnlockAchievements(BaseballSeason& season);
    void SendOnlineInvitationIfNeeded(BaseballSeason& season);
    void GenerateInterviewIfNeeded(std::function<void()> then);
    void OfferInterview(std::function<void()> then);
    void OnBaseballLevelSelected(int level);

    TeamHeaderOrion* teamHeader = nullptr;
    BottomView* bottomView = nullptr;
    QPointer<QPropertyAnimation> loadingTween;
    bool isCoachTeam = false;
    bool isItFirstSeasonEver = false;
    bool isStartingSpringTraining = false;
    bool isBusy_ = false;
    bool isNewPlayerPopupShown_ = false;
    QPointer<UnlockedAchievementView> achievementBanner_;
    bool hasFailedDay_ = false;
    bool hasTriedReloadingAfterMyPlayerTeamChange = false;
    std::optional<AutoDayRun> autoRun_;
    // The dialog a day of the run brought, shown when the run ends.
    std::function<void()> dialogAfterRun_;
    bool isInterviewOpen_ = false;
    // The shortest showing of a run's overlay.
    std::shared_ptr<PendingDay> autoRunShown_;
};

} // namespace xb

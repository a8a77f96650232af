#pragma once
// The end of a season: the coach team's place with its stars, its win
// percentage and season score, the challenge-mode firing and the coach
// career's verdict, and the start button that carries the save into the next
// season and back to the hub. A champion sees the victory screen first.
//
// The season change runs under the guard of a SeasonChangeRun: a second tap
// while it runs does nothing, and a failed change leaves the finished season
// in the slot and offers to try again.

#include "franchise/CollectableRings.h"
#include "state/SeasonChangeRun.h"
#include "ui/framework/AbstractPlayerScreen.h"

namespace xb {

class BaseballSeason;
class BaseballTeam;
class BottomView;
class ConfirmPopup;
class GenericStringPickerPopup;
class TeamHeaderOrion;

class EndSeasonScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // Achievements of a season's end.
    static constexpr int ACHIEVEMENT_CHAMPION = 14;
    static constexpr int ACHIEVEMENT_HUNDREDTH_SEASON = 47;
    static constexpr int ACHIEVEMENT_FIFTY_CUPS = 49;

    explicit EndSeasonScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_END_SEASON"; }

    void UpdateUi();
    void UpdateHeaderUi();
    void UnlockAchievements(int rankFromPlayoffs);
    void UpdateUiFromCareerMode();
    void UpdateUiFromScenario();
    void UpdateUiFromEpicMode();
    // On every entry: the season score on the online leaderboard of its difficulty.
    void PostSeasonScoreOnLeaderboards();
    void OnStartNewSeasonClick() { IsInMyPlayerMode() ? AskFranchisePlayerNextSeason() : StartNextSeason(); }
    void OnPickNewTeamForSeason() { StartNextSeason(true); }
    void OnRateGameClick();
    void StartNextSeason() { StartNextSeason(false); }
    // A coach career asks for the next club first when the owner let the
    // coach go or he asked to move; an epic champion chooses a reward. A
    // dismissed picker ends it with nothing changed.
    void StartNextSeason(bool wantsToChangeTeam);
    // The franchise-player career at the season's end (EndSeasonScreenMyPlayer.cpp):
    // a finished career opens its end, a child's new career starts the next season at once.
    void FollowFranchisePlayerCareer(bool fromBack);
    bool IsFranchisePlayerCareerFinished();
    void ProlongateFranchisePlayerContract();
    // The franchise player's choice before the season change: stay (his
    // contract is extended), move to a club of the offered ones, or look at
    // his hub (or his career's end) first, the season left as it is.
    static constexpr int FRANCHISE_CHOICE_STAY = 0;
    static constexpr int FRANCHISE_CHOICE_SEE_PLAYER = 2;
    void AskFranchisePlayerNextSeason();
    void OnFranchisePlayerChoicePicked(int choice);
    void OfferFranchisePlayerNewTeams();

    bool IsStartingSeason() const { return seasonChange.IsStartingSeason(); }
    // Shown once per finished season while the app runs.
    static inline bool hasSeenVictoryScreen = false;

    CollectableRings Rings;

    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> RankingTitle;
    QPointer<QQuickItem> RankingText;
    QPointer<QQuickItem> SeasonScore;
    QPointer<QQuickItem> CareerModeLabel;
    QPointer<QQuickItem> NoResultSeasonImage;
    QPointer<QQuickItem> StarsContainer;
    QPointer<QQuickItem> RateGameButton;
    QPointer<QQuickItem> NextSeasonButton;
    QPointer<QQuickItem> CareerChangeTeamAnywayButton;
    QPointer<QObject> GoodRankAnimator;
    std::vector<QPointer<QQuickItem>> Stars;
    GenericStringPickerPopup* CareerModeTeamPicker = nullptr;

private:
    std::shared_ptr<BaseballSeason> Season() const;
    void ShowStars(int place);
    void OnSeasonChangeFailed();
    void PickCareerTeamThenStart();
    void ChangeCareerTeam(const std::shared_ptr<BaseballTeam>& newTeam);
    void PickEpicRewardThenStart(bool teamChanged);
    void RunSeasonChange(bool teamChanged);

    TeamHeaderOrion* teamHeader = nullptr;
    BottomView* bottomView = nullptr;
    ConfirmPopup* retryPopup = nullptr;
    GenericStringPickerPopup* myPlayerTeamPicker = nullptr;
    // Set by a move to another club: its champion's challenges are not his.
    bool hasChangedTeam = false;
    SeasonChangeRun seasonChange;
};

} // namespace xb

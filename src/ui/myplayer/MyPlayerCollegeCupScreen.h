#pragma once
// The college start of a franchise-player career: the college cup of the
// player's university played day by day, its champion, a draft show in which
// the league's clubs pick in turn until his club calls his name, and a
// summary that closes the screen. The cup is stored by its engine, so
// leaving and coming back resumes it; its end keeps the draft pick.

#include "ui/framework/AbstractPlayerScreen.h"

#include <QUrl>
#include <memory>
#include <vector>

namespace xb {

class BaseballPlayer;
class MyFranchisePlayer;
class MyPlayerCollegeCup;
class SportsTeam;

class MyPlayerCollegeCupScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    enum Page { START = 0, GAME_DAY = 1, CHAMPION = 2, DRAFT = 3, SUMMARY = 4 };
    static constexpr int CLOSE_DELAY_MS = 16;
    static constexpr int SUMMARY_DURATION_MS = 4000;

    explicit MyPlayerCollegeCupScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_COLLEGE_CUP"; }

    void UpdateUi();
    void DisplayScreen(int index);
    void OnReadyToStartClick();
    void OnPlayNextGameClick(bool isSimulationMode);
    void OnFinishCupForGood();
    void OnEndDraftClick();

    const std::shared_ptr<MyPlayerCollegeCup>& Cup() const { return worldCup; }
    int CurrentPage() const { return currentPage; }
    int DraftPick() const { return draftPick; }

    QPointer<QQuickItem> Pages;
    QPointer<QQuickItem> PageTitle;
    QPointer<QQuickItem> PageHint;
    QPointer<QQuickItem> HomeTeamLogo;
    QPointer<QQuickItem> HomeTeamName;
    QPointer<QQuickItem> HomeTeamRecord;
    QPointer<QQuickItem> VisitorTeamLogo;
    QPointer<QQuickItem> VisitorTeamName;
    QPointer<QQuickItem> VisitorTeamRecord;
    QPointer<QQuickItem> ChampionTeamLogo;
    QPointer<QQuickItem> ChampionTeamName;
    QPointer<QQuickItem> WinParticles;
    QPointer<QQuickItem> DraftTeamLogoHalo;
    QPointer<QQuickItem> DraftTeamLogo;
    QPointer<QObject> DraftTeamLogoTween;
    QPointer<QQuickItem> DraftTeamHint;
    QPointer<QQuickItem> DraftPlayerHint;
    QPointer<QQuickItem> DraftUniversityHint;
    QPointer<QQuickItem> DraftEndButton;
    QPointer<QQuickItem> SummaryHint;
    QPointer<QQuickItem> SummaryTeamLogo;
    QPointer<QQuickItem> SummaryProgressBar;
    QUrl VictorySound;
    QUrl DefeatSound;
    int DraftRoundWaitingTimeMs = 0;

private:
    // Takes the stored cup or makes a new one; false when the career has none to play.
    bool GetCollegeCupOrCancel();
    void CloseSoon();
    // False once the stack has closed the screen, while Qt has yet to delete it.
    bool IsOpen() const;
    void UpdateGameDayUi();
    void UpdateTeamUi(QQuickItem* logo, QQuickItem* name, QQuickItem* record, const BaseballTeam& team);
    void UpdateChampionUi();
    void SaveCup();

    // The draft show, one pick at a time on the main thread.
    void StartDraftShow();
    void ShowDraftPick(std::size_t index);
    void DisplayEndSummary();
    std::string UniversityName() const;

    std::shared_ptr<MyPlayerCollegeCup> worldCup;
    std::shared_ptr<MyFranchisePlayer> franchisePlayer;
    // The player in the user's club.
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    int draftPick = 1;
    std::vector<std::shared_ptr<SportsTeam>> draftOrder;
    int currentPage = -1;
};

} // namespace xb

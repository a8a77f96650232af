#pragma once
// The user's game of the day, played on screen one plate appearance at a
// time: on a timer (every 900 ms with the innings list, 1200 ms on the field
// or with slow games) or one play per tap in play-by-play mode. Every play is
// drawn, heard and stored, so a game left half-way is taken up again where it
// stood; the coach can pause, skip to the end, switch between the innings
// list and the field, bring a reliever in from the bullpen, visit the mound
// and send a pinch hitter. The finished game goes into the day's season and
// the screen hands over to the final score.
//
// Each timed chain of plays carries a number; starting a new chain retires the
// old one, so a pause and resume never leaves two chains playing.

#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/LiveGamePace.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QPointer>
#include <map>
#include <memory>

class QQmlComponent;

namespace xb {

class BaseballInGameMessages;
class BaseballSeason;
class BullpenBottomSheet;
class FieldView;
class FrameTicker;
class GameFxManager;
class GameProgressView;
class GatheredDay;
class GenericStringPickerPopup;
class InningCard;
class MoundVisitSheet;
class OnCourtPersonaCard;
struct GameSettings;

class GameScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit GameScreen(QQuickItem* root);
    ~GameScreen() override;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_GAME"; }
    void Finish(bool shouldEnablePreviousScreen) override;
    void OnNavigateFrom() override;

    void OnNextPlayClick() { OnNextPlayClick(true, false); }
    void OnNextPlayClick(bool shouldSave, bool isSkipGame);
    void OnSkipGameClick();
    void OnPauseOrResumeClick();
    void OnFieldButtonClick();
    void OnCallToBullpenClick();
    void OnRelieverSelected(const BaseballPitcher& pitcher);
    void OnBullpenHidden();
    void OnMoundVisitClick();
    void OnMoundVisitHidden();
    void OnPinchHitClick();

    void UpdateHeaderUi();
    void UpdateInGameUi();
    void UpdateInningsUi();
    void UpdateFieldViewUi();

    const std::shared_ptr<BaseballGame>& CurrentGame() const { return currentGame; }
    bool IsLoopStopped() const { return shouldStopGameLoop; }
    bool IsPlayByPlay() const { return isPlayByPlay; }
    bool HasEnabledFieldView() const { return hasEnabledFieldView; }
    BullpenBottomSheet* Bullpen() const { return bullpenSheet; }
    GameFxManager* Sounds() const { return gameFx; }
    OnCourtPersonaCard* PersonaCard() const { return personaCard; }
    GenericStringPickerPopup* PinchHitPicker() const { return pinchHitPicker; }

    QPointer<QQuickItem> HomeTeamLabel;
    QPointer<QQuickItem> VisitorTeamLabel;
    QPointer<QQuickItem> HomeTeamScore;
    QPointer<QQuickItem> VisitorTeamScore;
    QPointer<QQuickItem> CurrentInningLabel;
    QPointer<QQuickItem> HomeTeamLogo;
    QPointer<QQuickItem> VisitorTeamLogo;
    QPointer<QQuickItem> TopSign;
    QPointer<QQuickItem> BottomSign;
    QPointer<QQuickItem> PauseButton;
    QPointer<QQuickItem> PauseGameIcon;
    QPointer<QQuickItem> ResumeGameIcon;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> InningsView;
    QPointer<QQuickItem> FieldButtonText;
    QPointer<QQuickItem> MoundVisitText;
    QPointer<QQuickItem> MoundVisitPitchesCount;
    // The commentary lines of the card; none leaves the card out.
    std::shared_ptr<const BaseballInGameMessages> InGameMessages;

private:
    std::shared_ptr<BaseballSeason> BaseballSeasonOfScreen() const;
    // Today as the day's games see it, held while the game is on screen.
    std::unique_ptr<GatheredDay> GatherDay(BaseballSeason& current) const;
    // Starts a new timed chain (or one play in play-by-play mode), retiring any other.
    void StartLoop();
    // Stops the loop for a sheet or a picker; its closing lets the game go on.
    void StopLoop();
    void ResumeAfterSheet();
    void PlayChain(int chain, bool shouldSave);
    void CheckToCloseGame();
    void CloseGame();
    // The user's line on the online leaderboards, from the plain league seasons only.
    void SendPlayfabStats(const BaseballSeason& current, const BaseballGame& game,
                          const BaseballTeam* userTeam);
    // The card's line after the play just drawn, if the table has one for it.
    void ShowInGameMessage();
    void RestartScoreAnimation(QQuickItem* score, int newScore);

    std::shared_ptr<BaseballGame> currentGame;
    std::shared_ptr<BaseballGameScore> gameScore;
    std::shared_ptr<BaseballTeam> homeTeam;
    std::shared_ptr<BaseballTeam> visitorTeam;
    std::shared_ptr<GameSettings> settings;
    std::unique_ptr<GatheredDay> gatheredDay;
    bool isPlayByPlay = false;
    bool hasEnabledFieldView = false;
    bool shouldStopGameLoop = false;
    // A paused game stays paused behind a sheet or a covering screen.
    bool isPaused = false;
    bool isFinishingGame = false;
    int gameSpeedFromGameTune = -1;
    int loopChain = 0;
    LiveGamePace pace;
    // Seconds of the animation clock since the screen was made.
    double clockSeconds = 0;
    FrameTicker* clock = nullptr;
    std::map<int, InningCard*> mapInningAndCard;
    QPointer<QQmlComponent> InningCardTemplate;
    GameProgressView* gameProgressView = nullptr;
    FieldView* fieldView = nullptr;
    BullpenBottomSheet* bullpenSheet = nullptr;
    GameFxManager* gameFx = nullptr;
    OnCourtPersonaCard* personaCard = nullptr;
    MoundVisitSheet* moundVisitSheet = nullptr;
    GenericStringPickerPopup* pinchHitPicker = nullptr;
};

} // namespace xb

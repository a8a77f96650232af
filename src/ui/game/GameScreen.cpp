/*
 * Runs the coach's game of the day from arrival to the final score. OnNavigateTo starts or resumes
 * the game and draws it, then StartLoop and PlayChain drive OnNextPlayClick, which plays, redraws
 * and saves one step at a time. Two pieces of shared state control the loop: shouldStopGameLoop
 * blocks plays from the timer and from taps, and loopChain tells a waiting timer whether it is
 * still the current one. Whichever way the game ends, CheckToCloseGame closes it once and loads
 * the score screen. The gathered day must stay alive while the game uses its engines.
 */
#include "ui/game/GameScreen.h"

#include "franchise/ChallengesEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "online/LeaderboardPosts.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballInGameMessages.h"
#include "sports/baseball/BaseballLiveGame.h"
#include "sports/baseball/BaseballLiveGameEnd.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/LiveGameRandom.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/GameSettings.h"
#include "state/GatheredDay.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/game/BullpenBottomSheet.h"
#include "ui/game/FieldView.h"
#include "ui/game/GameFxManager.h"
#include "ui/game/GameProgressView.h"
#include "ui/game/InningCard.h"
#include "ui/game/MoundVisitSheet.h"
#include "ui/game/OnCourtPersonaCard.h"
#include "ui/start/SceneStart.h"

#include <QMetaObject>
#include <QQmlComponent>

namespace xb {
namespace {

// Short wait before a screen with no game to play closes, so that Finish does not run from inside
// OnNavigateTo.
constexpr int CLOSE_DELAY_MS = 16;

// Takes the table already held by the data container, and reads the resource file when there is
// none. A failed read gives null, which ShowInGameMessage takes as no commentary.
std::shared_ptr<const BaseballInGameMessages> LoadInGameMessages() {
    if (const auto& lines = BaseballDataContainer::Instance()->InGameMessages) return lines;
    try {
        return std::make_shared<const BaseballInGameMessages>(
            JsonConverter::FromResFile<BaseballInGameMessages>(BaseballInGameMessages::RESOURCE_PATH));
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return nullptr;
    }
}

} // namespace

// Needs coachTeam to be set. OnNavigateTo sees to that, since it looks up today's score with a
// coach team and gathers the day after finding one.
std::unique_ptr<GatheredDay> GameScreen::GatherDay(BaseballSeason& current) const {
    auto& hub = DataContainer::Instance();
    HubTextEngines textEngines;
    try {
        textEngines = HubTextEngines::ForDayEnd(hub);
    } catch (const std::exception& e) {
        // The game plays without them; the close logs what it cannot do.
        Logger::LogException(e);
    }
    return std::make_unique<GatheredDay>(current, playerProfile, coachTeam->Id, std::move(textEngines),
                                         hub.AnalyticsSender.get());
}

GameScreen::GameScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(HomeTeamLabel, "HomeTeamLabel", WidgetKind::Text);
    BindWidget(VisitorTeamLabel, "VisitorTeamLabel", WidgetKind::Text);
    BindWidget(HomeTeamScore, "HomeTeamScore", WidgetKind::Text);
    BindWidget(VisitorTeamScore, "VisitorTeamScore", WidgetKind::Text);
    BindWidget(CurrentInningLabel, "CurrentInningLabel", WidgetKind::Text);
    BindWidget(HomeTeamLogo, "HomeTeamLogo", WidgetKind::Image);
    BindWidget(VisitorTeamLogo, "VisitorTeamLogo", WidgetKind::Image);
    BindWidget(TopSign, "TopSign");
    BindWidget(BottomSign, "BottomSign");
    BindWidget(PauseButton, "PauseButton");
    BindWidget(PauseGameIcon, "PauseGameIcon");
    BindWidget(ResumeGameIcon, "ResumeGameIcon");
    BindWidget(Content, "Content");
    BindWidget(InningsView, "InningsView");
    BindWidget(FieldButtonText, "FieldButtonText", WidgetKind::Text);
    BindWidget(MoundVisitText, "MoundVisitText", WidgetKind::Text);
    BindWidget(MoundVisitPitchesCount, "MoundVisitPitchesCount", WidgetKind::Text);
    // Stays null without a root or without the property, and UpdateInningsUi then draws no cards.
    if (root) InningCardTemplate = root->property("inningCardTemplate").value<QQmlComponent*>();

    // Has to exist before the field view, which takes it as an argument.
    gameProgressView = new GameProgressView(FindNamedItem(root, "GameProgressView"), this);
    fieldView = new FieldView(FindNamedItem(root, "FieldView"), gameProgressView, this);
    bullpenSheet = new BullpenBottomSheet(FindNamedItem(root, "BullpenBottomSheet"), this);
    gameFx = new GameFxManager(FindNamedItem(root, "GameFxManager"), this);
    // The persona card and the pinch-hit picker below are optional: their pointers stay null when
    // the layout lacks them, and the code using them checks for that.
    if (QQuickItem* card = FindNamedItem(root, "OnCourtPersonaCard"))
        personaCard = new OnCourtPersonaCard(card, card);
    InGameMessages = LoadInGameMessages();
    moundVisitSheet = new MoundVisitSheet(FindNamedItem(root, "MoundVisitSheet"), this);
    // The picker's own names stay inside its tree.
    if (QQuickItem* picker = FindNamedItem(root, "PinchHitPicker"))
        pinchHitPicker = new GenericStringPickerPopup(picker, picker);

    ConnectClick("NextPlayButton", [this] { OnNextPlayClick(); });
    ConnectClick("SkipGameButton", [this] { OnSkipGameClick(); });
    ConnectClick("PauseButton", [this] { OnPauseOrResumeClick(); });
    ConnectClick("FieldButton", [this] { OnFieldButtonClick(); });
    ConnectClick("BullpenButton", [this] { OnCallToBullpenClick(); });
    ConnectClick("MoundVisitButton", [this] { OnMoundVisitClick(); });
    ConnectClick("PinchHitButton", [this] { OnPinchHitClick(); });

    // Adds up the frame times into clockSeconds, the time that pace.TryStartPlay is given to
    // decide whether another play may begin.
    clock = new FrameTicker([this](double seconds) { clockSeconds += seconds; }, this);
    clock->start();
}

// The body runs before the members are destroyed, so the game lets go of the engines while
// gatheredDay still exists.
GameScreen::~GameScreen() {
    // The stored game outlives the day gathered here.
    if (currentGame) currentGame->AttachEngines({});
}

// Null when there is no season or when it is of another kind, so callers check the result.
std::shared_ptr<BaseballSeason> GameScreen::BaseballSeasonOfScreen() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

void GameScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from a covering screen keeps the game and the gathered day and just starts the
    // loop again. A paused game leaves early with the stop flag still set.
    if (fromBack) {
        if (isPaused) return;
        shouldStopGameLoop = false;
        StartLoop();
        return;
    }
    const auto current = BaseballSeasonOfScreen();
    settings = GetGameSettings();
    if (current && coachTeam) gameScore = current->GetTodayTeamGameScore(coachTeam->Id);
    // A game that has already been played is not opened again; currentGame stays null and the
    // screen closes further down.
    if (current && gameScore && !gameScore->HasBeenPlayed()) {
        try {
            homeTeam = current->GetBaseballTeamById(gameScore->homeTeamId);
            visitorTeam = current->GetBaseballTeamById(gameScore->visitorTeamId);
            // Gathered before the game is made, because StartOrResume needs the day's context.
            gatheredDay = GatherDay(*current);
            currentGame = BaseballLiveGame::StartOrResume(
                gatheredDay->Context(), *gameScore, BaseballDataContainer::Instance()->GetCurrentGame());
        } catch (const std::exception& e) {
            Logger::LogException(e);
            // A game that could not be set up is dropped, so the branch below treats it like a day
            // without one.
            currentGame.reset();
        }
    }
    if (!currentGame) {
        // In the playoffs a day can have all its games played without being marked for finishing.
        // With the finale teams known, that mark is made here before the screen closes.
        if (current && gameScore && current->IsInPlayoffs() && !current->HasToFinishDay) {
            const auto today = current->CurrentGameDay();
            // Starts true when there is a day, so one unplayed game is enough to turn it false and
            // a day with an empty list counts as played. Without a day it is false.
            bool allPlayed = today != nullptr;
            if (today)
                for (const auto& game : today->listGameScores)
                    allPlayed = allPlayed && game->HasBeenPlayed();
            if (allPlayed && !current->ListPlayoffsFinaleTeamIds.empty()) current->PrepareToFinishDay();
        }
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    isPlayByPlay = settings && settings->HasPlayByPlayEnabled;
    // A copy for this screen: the field button flips it later and leaves the settings as they are.
    hasEnabledFieldView = settings && settings->UsesGameFieldView;
    UpdateHeaderUi();
    UpdateInGameUi();
    UpdateFieldViewUi();
    if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
        analytics->OnLevelStart(current->CurrentDay);
    // Comes last because the first play runs inside this call, and the resumed position has to be
    // on screen before it.
    StartLoop();
}

// Raising the chain number retires a play still waiting on its timer, so it cannot step the game
// after the screen has finished.
void GameScreen::Finish(bool shouldEnablePreviousScreen) {
    shouldStopGameLoop = true;
    ++loopChain;
    AbstractPlayerScreen::Finish(shouldEnablePreviousScreen);
}

void GameScreen::OnNavigateFrom() {
    // The flag is enough here. A waiting chain wakes, plays nothing and queues no successor; if
    // the user is back before that, StartLoop has already given out a new number.
    shouldStopGameLoop = true;
}

// The first play is tried at once, without a wait. In play-by-play mode it is also the last of the
// chain.
void GameScreen::StartLoop() {
    PlayChain(++loopChain, true);
}

// The flag turns away taps on the next-play button as well, while the new number retires the
// waiting timer.
void GameScreen::StopLoop() {
    shouldStopGameLoop = true;
    ++loopChain;
}

// Leaves things alone when the loop was not stopped, when the game is closing, or when the user
// had paused before opening the sheet.
void GameScreen::ResumeAfterSheet() {
    if (!shouldStopGameLoop || isFinishingGame || isPaused) return;
    shouldStopGameLoop = false;
    // In play-by-play mode clearing the flag is all that is needed, as the next play waits for a
    // tap.
    if (!isPlayByPlay) StartLoop();
}

void GameScreen::PlayChain(int chain, bool shouldSave) {
    // If chain 3 is waiting when StartLoop runs, loopChain becomes 4, and chain 3 returns here on
    // waking while chain 4 plays on.
    if (chain != loopChain) return;
    OnNextPlayClick(shouldSave, false);
    // Checked again after the play, which may have ended the game. If the play failed, loopChain
    // has moved on, and the round queued below ends at the check above.
    if (isPlayByPlay || shouldStopGameLoop || !currentGame || currentGame->IsFinished) return;
    // Worked out anew for each play, so a switch between field and innings counts from the next
    // wait.
    const int wait = LiveGamePace::LoopDuration(settings && settings->HasEnabledSlowGames,
                                                hasEnabledFieldView, gameSpeedFromGameTune);
    UiTasks::Delay(this, wait, [this, chain, shouldSave] { PlayChain(chain, shouldSave); });
}

// Shared by the timer and by taps. A play that the pace refuses is dropped and not queued, though
// a running chain still comes round again.
void GameScreen::OnNextPlayClick(bool shouldSave, bool isSkipGame) {
    if (shouldStopGameLoop || !currentGame || currentGame->IsFinished) return;
    if (!pace.TryStartPlay(clockSeconds)) return;
    try {
        // Read before the play, since the turn can have passed to the other side by the time the
        // effects are chosen.
        const bool homeIsBatting = currentGame->currentTurn == BaseballGame::GAME_TURN_HOME;
        const int result = currentGame->PlayNextPitch();
        if (!isSkipGame) {
            UpdateInGameUi();
            gameFx->OnAction(result, homeIsBatting);
        }
        if (shouldSave) BaseballDataContainer::Instance()->SaveCurrentGame(currentGame);
    } catch (const std::exception& e) {
        // The chain ends here; pause and resume, or a tap, starts it again.
        Logger::LogException(e);
        ++loopChain;
        // Skips the finish check below, so a failed play does not go on to close the game.
        return;
    }
    if (currentGame->IsFinished) CheckToCloseGame();
}

void GameScreen::OnSkipGameClick() {
    if (!currentGame || isFinishingGame) return;
    // Stops the timer before the rest of the game is played in one go; a paused game can be
    // skipped too.
    StopLoop();
    BaseballLiveGame::PlayToEnd(*currentGame);
    // Stored before closing, so the saved game is already the finished one when CloseGame begins.
    BaseballDataContainer::Instance()->SaveCurrentGame(currentGame);
    CheckToCloseGame();
    SendEvent("EVENT_GAME_SKIP");
}

void GameScreen::OnPauseOrResumeClick() {
    if (!currentGame || isFinishingGame) return;
    if (!isPaused) {
        // Kept apart from the stop flag, which a closing sheet or a return to the screen would
        // clear; isPaused is what holds them back.
        isPaused = true;
        StopLoop();
        if (PauseGameIcon) PauseGameIcon->setVisible(false);
        if (ResumeGameIcon) ResumeGameIcon->setVisible(true);
        SendEvent("EVENT_GAME_PAUSE");
        return;
    }
    isPaused = false;
    // Has to be cleared before StartLoop, or the first play would be turned away and the chain
    // would end there.
    shouldStopGameLoop = false;
    if (PauseGameIcon) PauseGameIcon->setVisible(true);
    if (ResumeGameIcon) ResumeGameIcon->setVisible(false);
    StartLoop();
}

void GameScreen::OnFieldButtonClick() {
    hasEnabledFieldView = !hasEnabledFieldView;
    UpdateFieldViewUi();
}

void GameScreen::UpdateHeaderUi() {
    if (!homeTeam || !visitorTeam) return;
    // Without a season the names are shown against an empty list of teams.
    const auto league = season ? season->GetListTeams() : std::vector<std::shared_ptr<SportsTeam>>{};
    TeamUiUtils::ShowTeamName(HomeTeamLabel, *homeTeam, league);
    TeamUiUtils::ShowTeamName(VisitorTeamLabel, *visitorTeam, league);
    for (auto [image, team] :
         {std::pair{HomeTeamLogo.data(), homeTeam.get()}, {VisitorTeamLogo.data(), visitorTeam.get()}})
        if (image)
            PictureCache::ShowIn(image, QStringLiteral("game_logo/") + QString::fromStdString(team->Id),
                                 TeamUiUtils::GetTeamLogo(*team));
    // Play-by-play has no running timer to pause, so the button is hidden.
    if (PauseButton) PauseButton->setVisible(!isPlayByPlay);
}

// Compares with the text on screen before overwriting it, so just a changed score pulses: a label
// at 3 stays still when given 3 again, and pulses when given 4.
void GameScreen::RestartScoreAnimation(QQuickItem* score, int newScore) {
    if (!score) return;
    const QString text = QString::number(newScore);
    if (score->property("text").toString() != text) QMetaObject::invokeMethod(score, "pulse");
    score->setProperty("text", text);
}

void GameScreen::UpdateInGameUi() {
    // The sign stands in for the whole layout: without it nothing is drawn.
    if (!TopSign || !currentGame) return;
    gameProgressView->UpdateUi(*currentGame, isPlayByPlay);
    fieldView->UpdateUi(*currentGame);
    RestartScoreAnimation(HomeTeamScore, currentGame->HomeTeamScore);
    RestartScoreAnimation(VisitorTeamScore, currentGame->VisitorTeamScore);
    SetText(CurrentInningLabel, std::to_string(currentGame->currentInning));
    const bool visitorBatting = currentGame->currentTurn == BaseballGame::GAME_TURN_AWAY;
    TopSign->setProperty("active", visitorBatting);
    if (BottomSign) BottomSign->setProperty("active", !visitorBatting);
    UpdateInningsUi();
    ShowInGameMessage();
}

void GameScreen::ShowInGameMessage() {
    if (!personaCard || !InGameMessages) return;
    try {
        const auto message =
            LiveGameRandom::Apart([this] { return InGameMessages->ShouldShowMessage(*currentGame); });
        // No message for this play leaves the card as it was.
        if (!message) return;
        Logger::Log("In-game message: " + *message);
        // After a home run the card carries the batting team's logo, otherwise that of the team in
        // the field.
        const BaseballTeam& logoTeam = currentGame->IsLastHitHomerun() ? currentGame->CurrentTeamAtBat()
                                                                       : currentGame->CurrentTeamPitch();
        personaCard->Show(*message, logoTeam, false);
    } catch (const std::exception& e) {
        // A failed message costs the card and not the play, whose save is still to come in
        // OnNextPlayClick.
        Logger::LogException(e);
    }
}

void GameScreen::UpdateInningsUi() {
    if (!currentGame || !Content || !InningCardTemplate || !homeTeam || !visitorTeam) return;
    // Starts from the first inning each time, so a game resumed in the 5th gets cards 1 to 5 in
    // one pass. Later calls refresh the existing cards and add one when an inning begins.
    for (int inning = 1; inning <= currentGame->currentInning; ++inning) {
        auto found = mapInningAndCard.find(inning);
        if (found == mapInningAndCard.end()) {
            QQuickItem* item = InstantiateTemplate(InningCardTemplate, Content, true);
            if (!item) return;
            // The newest inning on top.
            const auto children = Content->childItems();
            // The list already holds the new item, so a single child has nothing to go before.
            // Added one by one, innings 1 to 3 end up in the order 3, 2, 1.
            if (children.size() > 1) item->stackBefore(children.front());
            found = mapInningAndCard.emplace(inning, new InningCard(item, this)).first;
        }
        found->second->SetInningData(inning, currentGame->homeHitResults.get(),
                                     currentGame->visitorHitResults.get(), *homeTeam, *visitorTeam);
    }
}

void GameScreen::UpdateFieldViewUi() {
    if (fieldView->Root()) fieldView->Root()->setVisible(hasEnabledFieldView);
    if (InningsView) InningsView->setVisible(!hasEnabledFieldView);
    // The button names the view it leads to, not the one being shown.
    SetText(FieldButtonText, GetString(hasEnabledFieldView ? "game_view_innings" : "game_view_field"));
    if (!hasEnabledFieldView) UpdateInningsUi();
}

void GameScreen::CheckToCloseGame() {
    if (!currentGame || !currentGame->IsFinished || isFinishingGame) return;
    // Set before the closing work and not cleared again, so a second call returns above and the
    // day's season gets the game once.
    isFinishingGame = true;
    // Stays null when closing fails or there is no current day, and then no score screen is
    // loaded.
    std::shared_ptr<GameScoreArgs> args;
    try {
        CloseGame();
        const auto current = BaseballSeasonOfScreen();
        const auto today = current ? current->CurrentGameDay() : nullptr;
        if (today && gameScore) args = std::make_shared<GameScoreArgs>(today->id, gameScore->id, true);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // Taken before Finish, after which this screen's own members should not be relied on. The name
    // is qualified because the member hides the class.
    QPointer<::xb::ScreenManager> screens = ScreenManager;
    Finish(false);
    if (screens && args) screens->LoadScreen("Game/GameScoreScreen", args, true);
}

void GameScreen::CloseGame() {
    const auto current = BaseballSeasonOfScreen();
    if (!current || !gatheredDay) return;
    const GameDayContext& day = gatheredDay->Context();
    // The analytics go out before the game is closed into the season, and the leaderboard post
    // follows once it is saved.
    BaseballLiveGame::SendGameAnalytics(day, *currentGame);
    BaseballLiveGameEnd::CloseAndSave(day, *currentGame);
    SendPlayfabStats(*current, *currentGame, BaseballUserTeamOf(day));
    auto& hub = DataContainer::Instance();
    // The global profile is saved just when FinishTutorial reports a change.
    if (const auto global = hub.GetGlobalPlayerProfile();
        global && BaseballLiveGame::FinishTutorial(*global, current->CurrentDay))
        hub.SaveGlobalPlayerProfile();
}

void GameScreen::SendPlayfabStats(const BaseballSeason& current, const BaseballGame& game,
                                  const BaseballTeam* userTeam) {
    auto& backend = PlayfabService::GetInstance();
    const auto gameSettings = GetGameSettings();
    // Nothing is posted without a user team or settings, or when the leaderboard rules turn this
    // season or player down.
    if (!userTeam || !gameSettings ||
        !LeaderboardPosts::CanPostGameStats(current, gameSettings->HasEnabledLeaderboards,
                                            backend.IsCheater()))
        return;
    try {
        if (const auto line = LeaderboardPosts::GetGameLine(game, userTeam->Id))
            backend.PostGameStatsOnLeaderboard(*userTeam, line->points, line->homeRuns,
                                               line->pitcherGameScore);
    } catch (const std::exception& e) {
        // The game is closed and saved whatever becomes of its post.
        Logger::LogException(e);
    }
}

} // namespace xb

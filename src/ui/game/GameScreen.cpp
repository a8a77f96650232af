#include "ui/game/GameScreen.h"

#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballLiveGame.h"
#include "baseball/BaseballSeason.h"
#include "model/Logger.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/GameSettings.h"
#include "text/IPostmanEngine.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/game/BullpenBottomSheet.h"
#include "ui/game/FieldView.h"
#include "ui/game/GameProgressView.h"
#include "ui/game/InningCard.h"

#include <QMetaObject>
#include <QQmlComponent>

namespace xb {
namespace {

constexpr int CLOSE_DELAY_MS = 16;

QQuickItem* Child(QQuickItem* root, const char* name) {
    return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

void SetText(QQuickItem* item, const std::string& text) {
    if (item) item->setProperty("text", QString::fromStdString(text));
}

} // namespace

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
    if (root) InningCardTemplate = root->property("inningCardTemplate").value<QQmlComponent*>();

    gameProgressView = new GameProgressView(Child(root, "GameProgressView"), this);
    fieldView = new FieldView(Child(root, "FieldView"), gameProgressView, this);
    bullpenSheet = new BullpenBottomSheet(Child(root, "BullpenBottomSheet"), this);

    ConnectClick("NextPlayButton", [this] { OnNextPlayClick(); });
    ConnectClick("SkipGameButton", [this] { OnSkipGameClick(); });
    ConnectClick("PauseButton", [this] { OnPauseOrResumeClick(); });
    ConnectClick("FieldButton", [this] { OnFieldButtonClick(); });
    ConnectClick("BullpenButton", [this] { OnCallToBullpenClick(); });

    clock = new FrameTicker([this](double seconds) { clockSeconds += seconds; }, this);
    clock->start();
}

GameScreen::~GameScreen() = default;

std::shared_ptr<BaseballSeason> GameScreen::BaseballSeasonOfScreen() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

void GameScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) {
        shouldStopGameLoop = false;
        StartLoop();
        return;
    }
    const auto current = BaseballSeasonOfScreen();
    settings = GetGameSettings();
    if (current && coachTeam) gameScore = current->GetTodayTeamGameScore(coachTeam->Id);
    if (current && gameScore && !gameScore->HasBeenPlayed()) {
        try {
            homeTeam = current->GetBaseballTeamById(gameScore->homeTeamId);
            visitorTeam = current->GetBaseballTeamById(gameScore->visitorTeamId);
            currentGame = BaseballLiveGame::StartOrResume(*current, playerProfile.get(), *gameScore,
                                                          BaseballDataContainer::Instance()->GetCurrentGame(),
                                                          coachTeam->Id);
        } catch (const std::exception& e) {
            Logger::LogException(e);
            currentGame.reset();
        }
    }
    if (!currentGame) {
        if (current && gameScore && current->IsInPlayoffs() && !current->HasToFinishDay) {
            const auto today = current->CurrentGameDay();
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
    hasEnabledFieldView = settings && settings->UsesGameFieldView;
    UpdateHeaderUi();
    UpdateInGameUi();
    UpdateFieldViewUi();
    StartLoop();
}

void GameScreen::Finish(bool shouldEnablePreviousScreen) {
    shouldStopGameLoop = true;
    ++loopChain;
    AbstractPlayerScreen::Finish(shouldEnablePreviousScreen);
}

void GameScreen::OnNavigateFrom() {
    shouldStopGameLoop = true;
}

void GameScreen::StartLoop() {
    PlayChain(++loopChain, true);
}

void GameScreen::PlayChain(int chain, bool shouldSave) {
    if (chain != loopChain) return;
    OnNextPlayClick(shouldSave, false);
    if (isPlayByPlay || shouldStopGameLoop || !currentGame || currentGame->IsFinished) return;
    const int wait = LiveGamePace::LoopDuration(settings && settings->HasEnabledSlowGames, hasEnabledFieldView,
                                                gameSpeedFromGameTune);
    UiTasks::Delay(this, wait, [this, chain, shouldSave] { PlayChain(chain, shouldSave); });
}

void GameScreen::OnNextPlayClick(bool shouldSave, bool isSkipGame) {
    if (shouldStopGameLoop || !currentGame || currentGame->IsFinished) return;
    if (!pace.TryStartPlay(clockSeconds)) return;
    try {
        currentGame->PlayNextPitch();
        if (!isSkipGame) UpdateInGameUi();
        if (shouldSave) BaseballDataContainer::Instance()->SaveCurrentGame(currentGame);
    } catch (const std::exception& e) {
        // The chain ends here; pause and resume, or a tap, starts it again.
        Logger::LogException(e);
        ++loopChain;
        return;
    }
    if (currentGame->IsFinished) CheckToCloseGame();
}

void GameScreen::OnSkipGameClick() {
    if (!currentGame || isFinishingGame) return;
    shouldStopGameLoop = true;
    ++loopChain;
    BaseballLiveGame::PlayToEnd(*currentGame);
    BaseballDataContainer::Instance()->SaveCurrentGame(currentGame);
    CheckToCloseGame();
    SendEvent("EVENT_GAME_SKIP");
}

void GameScreen::OnPauseOrResumeClick() {
    if (!currentGame || isFinishingGame) return;
    if (!shouldStopGameLoop) {
        shouldStopGameLoop = true;
        ++loopChain;
        if (PauseGameIcon) PauseGameIcon->setVisible(false);
        if (ResumeGameIcon) ResumeGameIcon->setVisible(true);
        SendEvent("EVENT_GAME_PAUSE");
        return;
    }
    shouldStopGameLoop = false;
    if (PauseGameIcon) PauseGameIcon->setVisible(true);
    if (ResumeGameIcon) ResumeGameIcon->setVisible(false);
    StartLoop();
}

void GameScreen::OnFieldButtonClick() {
    hasEnabledFieldView = !hasEnabledFieldView;
    UpdateFieldViewUi();
}

void GameScreen::OnCallToBullpenClick() {
    if (!currentGame || isFinishingGame || !coachTeam) return;
    if (bullpenSheet->Show(playerProfile.get(), *currentGame, *coachTeam)) {
        shouldStopGameLoop = true;
        ++loopChain;
    }
}

void GameScreen::OnRelieverSelected(const BaseballPitcher& pitcher) {
    if (!currentGame || !coachTeam) return;
    currentGame->CoachCallsForBullpen(coachTeam->Id, pitcher.Id);
    SendEvent("EVENT_GAME_BULLPEN");
}

void GameScreen::OnBullpenHidden() {
    if (!shouldStopGameLoop || isFinishingGame) return;
    shouldStopGameLoop = false;
    if (!isPlayByPlay) StartLoop();
}

void GameScreen::UpdateHeaderUi() {
    if (!homeTeam || !visitorTeam) return;
    SetText(HomeTeamLabel, homeTeam->City);
    SetText(VisitorTeamLabel, visitorTeam->City);
    for (auto [image, team] : {std::pair{HomeTeamLogo.data(), homeTeam.get()}, {VisitorTeamLogo.data(), visitorTeam.get()}})
        if (image)
            PictureCache::ShowIn(image, QStringLiteral("game_logo/") + QString::fromStdString(team->Id),
                                 TeamUiUtils::GetTeamLogo(*team));
    if (PauseButton) PauseButton->setVisible(!isPlayByPlay);
}

void GameScreen::RestartScoreAnimation(QQuickItem* score, int newScore) {
    if (!score) return;
    const QString text = QString::number(newScore);
    if (score->property("text").toString() != text) QMetaObject::invokeMethod(score, "pulse");
    score->setProperty("text", text);
}

void GameScreen::UpdateInGameUi() {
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
}

void GameScreen::UpdateInningsUi() {
    if (!currentGame || !Content || !InningCardTemplate || !homeTeam || !visitorTeam) return;
    for (int inning = 1; inning <= currentGame->currentInning; ++inning) {
        auto found = mapInningAndCard.find(inning);
        if (found == mapInningAndCard.end()) {
            QQuickItem* item = InstantiateTemplate(InningCardTemplate, Content, true);
            if (!item) return;
            // The newest inning on top.
            const auto children = Content->childItems();
            if (children.size() > 1) item->stackBefore(children.front());
            found = mapInningAndCard.emplace(inning, new InningCard(item, this)).first;
        }
        found->second->SetInningData(inning, currentGame->homeHitResults.get(), currentGame->visitorHitResults.get(),
                                     *homeTeam, *visitorTeam);
    }
}

void GameScreen::UpdateFieldViewUi() {
    if (fieldView->Root()) fieldView->Root()->setVisible(hasEnabledFieldView);
    if (InningsView) InningsView->setVisible(!hasEnabledFieldView);
    SetText(FieldButtonText, GetString(hasEnabledFieldView ? "game_view_innings" : "game_view_field"));
    if (!hasEnabledFieldView) UpdateInningsUi();
}

void GameScreen::CheckToCloseGame() {
    if (!currentGame || !currentGame->IsFinished || isFinishingGame) return;
    isFinishingGame = true;
    std::shared_ptr<GameScoreArgs> args;
    try {
        CloseGame();
        const auto current = BaseballSeasonOfScreen();
        const auto today = current ? current->CurrentGameDay() : nullptr;
        if (today && gameScore) args = std::make_shared<GameScoreArgs>(today->id, gameScore->id, true);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    QPointer<::xb::ScreenManager> screens = ScreenManager;
    Finish(false);
    if (screens && args) screens->LoadScreen("Game/GameScoreScreen", args, true);
}

void GameScreen::CloseGame() {
    const auto current = BaseballSeasonOfScreen();
    if (!current || !coachTeam) return;
    auto& hub = DataContainer::Instance();
    const auto mail = hub.GetPostmanEngine();
    GameDayContext day(*current, playerProfile.get(), coachTeam->Id);
    day.mail = mail.get();
    BaseballLiveGame::Close(day, *currentGame);
    if (playerProfile) {
        ++playerProfile->GamesInSession;
        SavePlayer();
    }
    BaseballDataContainer::Instance()->SaveSeason(true);
    BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
}

} // namespace xb

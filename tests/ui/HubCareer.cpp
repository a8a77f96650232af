/*
 * Builds a complete career on the process-wide state, drives the real hub screens over it, and
 * puts that state back at the end. HubCareer wires the saver, the worker pool and the engine
 * together, creates and stores a league, and then installs the game session. HubScene opens the
 * hub on that career and must be made after it, since its screens read the shared state as they
 * open. Time runs on two clocks: the test clock, moved by hand in frames for timers and
 * animations, and real time, spent waiting for the worker pool.
 */
#include "ui/HubCareer.h"

#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballGenerator.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "franchise/ScoutingEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GameTextEngineFactory.h"
#include "text/ChroniclerEngine.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/hub/BaseballGameSession.h"
#include "ui/season/EndSeasonScreen.h"
#include "ui/start/QtMainThread.h"
#include "support/ListedSave.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace xb::test {
void FailingCommitSaver::CommitSlotChanges() {
    // The exchange reads the flag and clears it in one step, so each arming fails exactly one
    // commit and a retry goes through.
    if (std::exchange(failNextCommit, false)) {
        // Given up before the throw, so the changes of the failed commit do not slip into the next
        // one.
        AbandonSlotChanges();
        throw std::runtime_error("The disk is full");
    }
    DataSaver::CommitSlotChanges();
}

void FailingCommitSaver::CopySaveFolder() {
    // Throws before the base class is reached, so the failed backup does no copying at all.
    if (std::exchange(failNextCopy, false)) throw std::runtime_error("The disk is full");
    DataSaver::CopySaveFolder();
}

HubCareer::HubCareer() {
    // A fixed seed makes the generator draw the same league in each run, which keeps failures
    // repeatable.
    RandomExtension::Seed(20261228);
    Resources::SetRoot(AssetsDir());
    saver = std::make_shared<FailingCommitSaver>(folder.Path(), pool);
    auto& hub = DataContainer::Instance();
    // Taken before LoadDataAssets runs, since the destructor has to put back what was there before
    // this career.
    previousScenarios_ = hub.ScenarioMetadatas;
    previousSessionMaps_ = hub.SessionMapMetadatas;
    hub.RestartGame();
    hub.AnalyticsSender = analytics;
    hub.StringProvider = TranslationService::Instance();
    // The engine gets its saver, text factory, pool and main thread before it loads its assets and
    // is initialised.
    engine.DataSaver = saver;
    engine.TextEngineFactory = std::make_shared<GameTextEngineFactory>(saver);
    engine.WorkerPool = pool;
    engine.MainThread = std::make_shared<QtMainThread>();
    engine.LoadDataAssets();
    ControllerEngines::Attach({});
    engine.Init(GameType::Baseball);
    // A new device over a new folder: the hub caches the device's profile for
    // the whole process, and the last test's device must not lend it its own.
    hub.SaveGlobalPlayerProfile(std::make_shared<GlobalPlayerProfile>());
    // The victory is shown once per finished season while the app runs: this
    // career's app has shown none.
    EndSeasonScreen::hasSeenVictoryScreen = false;
    ChroniclerEngine::GetInstance().RestartGame();

    // The slot is listed before the season and the player are saved into it.
    AddListedSave(hub);
    const auto sources = BaseballGenerator::PackagedSources();
    const City& city = sources.teamData->listCities.front();
    const std::string name = sources.teamData->getListTeamNames().front();
    // The user's team takes the first city and the first team name of the packaged lists, so tests
    // can rely on the same team each time.
    auto team = std::make_shared<BaseballTeam>(city.name, name, city.color);
    team->Logo = sources.teamData->getLogoFromTeamName(name);
    team->Conference = city.conference;
    season = BaseballGenerator::CreateNewSeason(team, {}, std::make_shared<BaseballSeasonConfig>(), nullptr,
                                                sources);
    const auto& store = BaseballDataContainer::Instance();
    store->LoadGameSave(season);
    store->SaveSeason(season, true);
    // The profile carries the team's id, and this is the link UserTeam follows back into the
    // season.
    hub.SavePlayer(std::make_shared<PlayerProfile>(team->Id));
    UiEnvironment::Instance().SetGameSession(std::make_shared<BaseballGameSession>());
}

HubCareer::~HubCareer() {
    auto& hub = DataContainer::Instance();
    // Comes first: a save still running on the pool needs the saver and the folder, which are
    // destroyed as members after this body.
    saver->WaitForPendingSaves();
    UiEnvironment::Instance().SetGameSession(nullptr);
    ControllerEngines::Attach({});
    // The task threads are static, so they would outlive this career's engine unless they are
    // cleared here.
    VornEngine::SetTaskThreads(nullptr, nullptr);
    hub.RestartGame();
    BaseballDataContainer::Instance()->RestartGame();
    BaseballDataContainer::Instance()->DataSaver.reset();
    ChroniclerEngine::GetInstance().RestartGame();
    // Scouts a long run of days sent out must not wait on the next career's hub.
    ScoutingEngine::GetInstance().RestartGame();
    hub.TextEngineFactory.reset();
    hub.StringProvider.reset();
    hub.AnalyticsSender.reset();
    hub.ScenarioMetadatas = previousScenarios_;
    hub.SessionMapMetadatas = previousSessionMaps_;
    // The run's own store takes over again, as the test main left it.
    hub.DataSaver = std::make_shared<DataSaver>(UiEnvironment::Instance().DataFolder(), pool);
    hub.DataSaver->Init();
}

// Returns the season's own team, so a change made through the reference is a change to the career.
// A missing team throws, which ends the test with a clear message.
BaseballTeam& HubCareer::UserTeam() const {
    const auto team = season->GetBaseballTeamById(DataContainer::Instance().getPlayerTeamId());
    if (!team) throw std::logic_error("The career has no user's team");
    return *team;
}

void HubCareer::GiveTheUserTheDayOff() {
    const auto today = season->CurrentGameDay();
    const std::string userId = UserTeam().Id;
    // The user may be the home or the visiting side, so both ids are compared. The other games of
    // the day stay.
    std::erase_if(today->listGameScores, [&](const auto& game) {
        return game->homeTeamId == userId || game->visitorTeamId == userId;
    });
    // The list was edited directly, so the season has to be told that this day changed.
    season->MarkGameDayChanged(today);
}

void HubCareer::PlayTheUsersGame() {
    const auto game = season->GetTodayTeamGameScore(UserTeam().Id);
    if (!game) throw std::logic_error("The user's team has no game today");
    BaseballGame live(season->GetBaseballTeamById(game->homeTeamId),
                      season->GetBaseballTeamById(game->visitorTeamId));
    // Plays pitch by pitch until the match ends. The score is then copied out and entered in the
    // season, and PrepareToFinishDay comes last because it needs the result in place.
    while (!live.IsFinished)
        live.PlayNextPitch();
    BaseballGameScore result;
    result.initFromGame(&live);
    season->UpdateGameScoreForTeamAndDay(result);
    season->PrepareToFinishDay();
}

HubScene::HubScene(HubCareer& career) : career(career), stack(ScreenRoutes::App()) {
    // The member list has already built the stack with the app's routes. Advance(0) then handles
    // waiting events once without moving the test clock.
    stack.screens->LoadScreen("NextGameScreen", nullptr, false);
    Advance(0);
}

// Looks through the whole stack, so the hub is also found while another screen lies on top of it.
NextGameScreen* HubScene::Hub() const {
    for (AbstractScreen* screen : stack.screens->Screens())
        if (auto* hub = qobject_cast<NextGameScreen*>(screen)) return hub;
    return nullptr;
}

// Looks in the top screen alone; a widget of a screen underneath counts as missing.
QObject* HubScene::Find(const char* name) const {
    AbstractScreen* top = Top();
    return top ? ObjectTreeUtils::FindDeepChild(top->Root(), QString::fromLatin1(name)) : nullptr;
}

QString HubScene::Text(const char* name) const {
    QObject* item = Find(name);
    // A missing item and an item without text both give an empty string, so a test that must tell
    // them apart asks Find.
    return item ? item->property("text").toString() : QString();
}

bool HubScene::IsShown(const char* name) const {
    auto* item = qobject_cast<QQuickItem*>(Find(name));
    // Qt reports an item as invisible when a parent is hidden, so a button in a closed panel is
    // not shown. Opacity plays no part here.
    return item && item->isVisible();
}

QRectF HubScene::SceneRect(const char* name) const {
    auto* item = qobject_cast<QQuickItem*>(Find(name));
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

void HubScene::TapAt(const QPointF& point) {
    QQuickWindow* window = &stack.scene.Window();
    // Static, so the time keeps rising across scenes: the first tap presses at 5000 and releases
    // at 10000, the next presses at 15000.
    static quint64 timestamp = 0;
    // A release carries no held buttons, as Qt expects once the last one is up.
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                        std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent event(type, point, point, window->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        // Far apart in time, so that no tap reads as the second of a double click.
        event.setTimestamp(timestamp += 5000);
        QCoreApplication::sendEvent(window, &event);
    }
    Advance(64);
}

void HubScene::Click(const char* name) {
    QObject* widget = Find(name);
    // A failed ASSERT leaves this function only, and the test that called it goes on with its next
    // line.
    ASSERT_TRUE(widget) << name;
    Scene::Click(widget);
    Advance(0);
}

void HubScene::Advance(int ms) {
    // Time moves in frames of 16 ms and is rounded up to whole ones: 50 gives four frames, 64 ms.
    // A value below 16 moves just that much, and 0 handles events once with the clock at rest.
    for (int done = 0; done < ms || done == 0; done += 16) {
        QCoreApplication::processEvents();
        TestClock::Instance().Advance(std::min(16, ms));
        if (ms == 0) break;
    }
}

void HubScene::RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the hub never got there";
        // Sleeping in real time lets the pool's threads work, while Advance moves the hub's timers
        // on by one frame per turn.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        Advance(16);
    }
}

void HubScene::WaitInRealTime(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the work never ended";
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

void HubScene::FinishDays(int days) {
    for (int day = 0; day < days; ++day) {
        // Set again for each day, so no day of the run stops at the draft.
        career.season->SetHasDraftedPlayers(true);
        const auto done = VornEngine::FinishGameDay(career.season, nullptr, false);
        // Asks the future without blocking, because this thread must keep handling the events that
        // the day's work sends to it.
        WaitInRealTime([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        QCoreApplication::processEvents();
        // Rethrows whatever the day's work threw, so a failed day fails the test and is not passed
        // over.
        done.get();
    }
}

void HubScene::Settle() {
    RunUntil([this] {
        NextGameScreen* hub = Hub();
        return !hub || (!hub->IsBusy() && !(hub->LoadingScreen && hub->LoadingScreen->isVisible()));
    });
}

void HubScene::Screenshots(const std::string& name) {
    auto& ui = UiEnvironment::Instance();
    // A hub made in each look, as the app makes it after the setting changes.
    const auto reopen = [this] {
        stack.screens->GoBack(false, nullptr);
        stack.screens->LoadScreen("NextGameScreen", nullptr, false);
        Settle();
        Advance(600);
    };
    // The light look is taken first and the dark one second. The setting is shared by the process,
    // so it is switched back afterwards and the hub opened once more in the light look.
    for (const bool dark : {false, true}) {
        ui.SetDarkModeEnabled(dark);
        reopen();
        stack.scene.Screenshot(name + (dark ? "_dark.png" : "_light.png"));
    }
    ui.SetDarkModeEnabled(false);
    reopen();
}

void HubScene::ScreenshotsInPlace(const std::string& name, int settleMs, const std::function<void()>& redraw) {
    auto& ui = UiEnvironment::Instance();
    for (const bool dark : {false, true}) {
        ui.SetDarkModeEnabled(dark);
        // The redraw is optional. It has to follow the switch and come before the wait, so the
        // picture shows the new look after it has settled.
        if (redraw) redraw();
        Advance(settleMs);
        stack.scene.Screenshot(name + (dark ? "_dark.png" : "_light.png"));
    }
    ui.SetDarkModeEnabled(false);
    if (redraw) redraw();
    Advance(settleMs);
}

} // namespace xb::test

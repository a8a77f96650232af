/*
 * Drives the app's window through a baseball season by tapping named items, playing frames and
 * checking which screen is on top of the stack. PlayUntil repeats PlayDay from the hub, and
 * PlayDay hands over to the routine for whatever screen the play button opened. These routines
 * share one pattern: tap, let frames run, then throw a runtime error naming the screen if the
 * expected one is absent. Settle has to come before a decision on the hub, since a day may still
 * be running and its popups wait for answers. Frames moves the test clock, while RunUntil waits on
 * real time without adding to the road's own time.
 */
#include "ui/SeasonRoad.h"

#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "model/GlobalPlayerProfile.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "ui/UiTestSupport.h"
#include "ui/cups/WorldCupScreen.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/franchise/DraftScreen.h"
#include "ui/franchise/ScoutingProspectsScreen.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/franchise/TradesListScreen.h"
#include "ui/franchise/TradesScreen.h"
#include "ui/game/GameScreen.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/player/LineupScreen.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/player/PlayerTrainingCard.h"
#include "ui/player/PlayerTrainingDialog.h"
#include "ui/player/PlayerTrainingScreen.h"
#include "ui/season/BoxscoreScreen.h"
#include "ui/season/EndSeasonScreen.h"
#include "ui/season/GameScoreScreen.h"
#include "ui/season/VictoryScreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>
#include <utility>

namespace xb::test {
namespace {

// The play-by-play switch of the game settings.
void SetPlayByPlay(bool on) {
    // Changes the shared settings object in memory and does not save it, so the value holds until
    // the next call here or another change to the settings.
    SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled = on;
}

// A null parent gives null, so lookups can be nested: a missing popup simply makes its buttons
// missing too, and IsOnShow then answers false.
QObject* Inside(QObject* parent, const char* name) {
    return parent ? ObjectTreeUtils::FindDeepChild(parent, QString::fromLatin1(name)) : nullptr;
}

// Qt's isVisible takes hidden ancestors into account, but opacity is the item's own value. A popup
// that fades through an inner group must therefore be asked about that group, as the callers do
// with FadeGroup.
bool IsOnShow(QObject* item) {
    auto* quick = qobject_cast<QQuickItem*>(item);
    return quick && quick->isVisible() && quick->opacity() > 0;
}

} // namespace

// The last entry of the screen list is the one on top. Null comes back both before the app has a
// screen stack and while the stack is empty.
AbstractScreen* SeasonRoad::Top() const {
    if (!app.screens) return nullptr;
    const auto screens = app.screens->Screens();
    return screens.empty() ? nullptr : screens.back();
}

// Finds the hub even when other screens cover it, so a non-null result does not mean that it can
// be tapped. Callers compare it with Top() first.
NextGameScreen* SeasonRoad::Hub() const {
    if (!app.screens) return nullptr;
    for (AbstractScreen* screen : app.screens->Screens())
        if (auto* hub = qobject_cast<NextGameScreen*>(screen)) return hub;
    return nullptr;
}

std::shared_ptr<BaseballSeason> SeasonRoad::Season() const {
    return BaseballDataContainer::Instance()->GetSeason();
}

namespace {

// Both values belong to the process and not to one SeasonRoad, so a second road made after a
// restart of the app carries on from the same elapsed time. Nothing here sets the time back to
// zero.
double roadElapsed = 0;
bool isWaiting = false;

} // namespace

double SeasonRoad::Elapsed() {
    return roadElapsed;
}

// Time moves in whole steps of 16 ms and the last step is not cut short: Frames(400) plays 25
// steps, exactly 400 ms, while Frames(100) plays 7 steps, which is 112 ms. Zero plays none.
void SeasonRoad::Frames(int ms) const {
    for (int done = 0; done < ms; done += 16) {
        QCoreApplication::processEvents();
        TestClock::Instance().Advance(16);
        // The test clock moves on in either case; only the road's own time stands still during a
        // wait.
        if (!isWaiting) roadElapsed += 16;
    }
}

// The condition is tested before the first frame, so a wait that is already over costs no frames.
// It may also act, as Settle and the draft do by tapping from inside it; frames it plays itself
// count as waiting. The deadline is looked at only between two tests, so a condition that blocks
// is not interrupted.
void SeasonRoad::RunUntil(const std::function<bool()>& done, const std::string& what) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // How many frames a wait takes is the machine's business, not the game's.
    const bool wasWaiting = std::exchange(isWaiting, true);
    // Puts back the earlier value and not plain false, because waits can nest: the end of an inner
    // wait must not make the outer one count its frames. The guard also runs when the condition or
    // the deadline throws.
    const auto restore = qScopeGuard([wasWaiting] { isWaiting = wasWaiting; });
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            throw std::runtime_error("The road never got to " + what + " (on " + app.CurrentRoute() + ")");
        // The short real sleep gives background threads time to work; without it the loop would
        // spin through far more frames for the same result.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        Frames(16);
    }
}

// Returns as well when another screen covers the hub or there is no hub, so callers that need the
// hub must check Top() afterwards.
void SeasonRoad::Settle() {
    const auto rests = [this] {
        NextGameScreen* hub = Hub();
        if (!hub || Top() != hub) return true;
        // A day's follow-ups wait for the answers to what they put up.
        AnswerShownPopup();
        // Tested after the tap on a popup, since that tap can itself set the hub to work. A hub
        // without a loading overlay counts as one whose overlay is gone.
        return !hub->IsBusy() && !(hub->LoadingScreen && hub->LoadingScreen->isVisible());
    };
    try {
        RunUntil(rests, "a resting hub");
    } catch (const std::runtime_error& e) {
        // The hub and season are fetched again because they may have changed during the wait. The
        // flags print as 0 or 1, and a missing season prints as day -1.
        NextGameScreen* hub = Hub();
        const auto season = Season();
        throw std::runtime_error(std::string(e.what()) + ": busy " + std::to_string(hub && hub->IsBusy()) +
                                 ", failed day " + std::to_string(hub && hub->HasFailedDay()) + ", day " +
                                 std::to_string(season ? season->CurrentDay : -1) + ", toast \"" +
                                 app.ShownToast().toStdString() + "\"");
    }
}

QObject* SeasonRoad::ShownMessage() const {
    NextGameScreen* hub = Hub();
    QObject* message = hub && Top() == hub ? Inside(hub->Root(), "LiveOpsIamPopup") : nullptr;
    const bool answerable = IsOnShow(Inside(message, "MessageButton1")) || IsOnShow(Inside(message, "MessageButton0"));
    // A message that was just answered can still be visible while it fades, so it is left out by
    // identity. Without that the next round would tap it again. The QPointer turns null when the
    // object is destroyed, so it does not keep a stale address.
    return message && message != answeredMessage && IsOnShow(Inside(message, "FadeGroup")) && answerable ? message
                                                                                                        : nullptr;
}

// The order of the tests is the order of answering, and one call makes one tap at most. Popups
// that lie over each other need several calls with frames between them, to let each one close.
bool SeasonRoad::AnswerShownPopup() {
    // A new player's first visit: the level question sits above the welcome.
    if (app.IsShown("BaseballLevelPopup")) {
        Scene::Click(Inside(app.Find("BaseballLevelPopup"), "LevelButton1"));
    } else if (app.IsShown("NewPlayerPopup")) {
        Scene::Click(Inside(app.Find("NewPlayerPopup"), "NewPlayerCloseButton"));
    } else if (app.IsShown("InterviewPopup")) {
        Scene::Click(Inside(app.Find("InterviewPopup"), "CancelButton"));
    } else if (app.IsShown("RandomEventView")) {
        Scene::Click(Inside(app.Find("RandomEventView"), "ActionButton0"));
    } else if (QObject* message = ShownMessage()) {
        // A message of the maker is read, then put off with its last button.
        answeredMessage = message;
        // Called before the tap, while the message can still be looked at.
        if (onScreen) onScreen("the maker's message");
        QObject* later = Inside(message, "MessageButton1");
        // The second button is the one that puts the message off; a message with a single button
        // is closed with that one.
        Scene::Click(IsOnShow(later) ? later : Inside(message, "MessageButton0"));
    } else {
        return false;
    }
    ++popupsAnswered;
    return true;
}

void SeasonRoad::DismissHubPopups() {
    NextGameScreen* hub = Hub();
    if (!hub || Top() != hub) return;
    // Gives up to four popups one answer each and 608 ms to go away, 38 steps of 16 ms. The loop
    // ends without playing frames as soon as nothing is left to answer. The checks below then
    // catch what did not close.
    for (int round = 0; round < 4 && AnswerShownPopup(); ++round)
        Frames(600);
    FollowTheTutorial();
    for (const char* overlay : {"InterviewPopup", "RandomEventView", "BaseballLevelPopup", "NewPlayerPopup"})
        if (app.IsShown(overlay)) throw std::runtime_error(std::string("The hub's ") + overlay + " stays up");
    if (IsOnShow(app.Find("LiveOpsMessageView"))) throw std::runtime_error("The hub's LiveOpsMessageView is up");
    // The tutorial's last step stays up to be read until the user goes on.
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    // Without a profile the tutorial counts as unfinished, so a visible tutorial view is then
    // reported.
    const bool isTutorialOver = global && global->HasFinishedTutorial;
    if (!isTutorialOver && IsOnShow(Inside(app.Find("TutorialView"), "FadeGroup")))
        throw std::runtime_error("The hub's TutorialView is up");
    if (IsOnShow(Inside(app.Find("TrainingChecklistDialog"), "FadeGroup")))
        throw std::runtime_error("The hub's TrainingChecklistDialog is up");
}

// Does nothing unless the tutorial is in progress and its view is on show, so it can be called on
// each visit to the hub.
void SeasonRoad::FollowTheTutorial() {
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    if (!global || !global->IsTutorialInProgress() || !IsOnShow(Inside(app.Find("TutorialView"), "FadeGroup")))
        return;
    // Its steps: the lineup, a player's card, his training and one step of it,
    // then back to the hub, which shows the last step, the call to play.
    app.Click("LineupButton");
    Frames(400);
    if (!TopAs<LineupScreen>()) throw std::runtime_error("The tutorial's lineup step opened " + TopName());
    app.Click("BatterRow0");
    Frames(400);
    if (!TopAs<PlayerDetailsScreen>()) throw std::runtime_error("The tutorial's card step opened " + TopName());
    app.Click("TrainingBigButton");
    Frames(400);
    auto* training = TopAs<PlayerTrainingScreen>();
    if (!training || training->ListCards().empty())
        throw std::runtime_error("The tutorial's training step opened " + TopName());
    Scene::Click(training->ListCards().front()->TrainButton);
    Frames(300);
    Scene::Click(training->TrainingDialog()->TrainButton);
    Frames(400);
    if (app.IsShown("LevelUpDialog")) app.Click("LevelUpCloseButton");
    // One press for each screen opened on the way: training, player card, lineup. Another screen
    // added to the tutorial's path needs another press here, or the check below fails.
    for (int screens = 0; screens < 3; ++screens) {
        PressBack();
        Frames(400);
    }
    if (Top() != Hub()) throw std::runtime_error("The back key left the tutorial's screens for " + TopName());
    Settle();
    if (!global->HasFinishedTutorial) throw std::runtime_error("The tutorial did not reach its last step");
}

namespace {

// Among batters with equal ratings the first in the list is taken, for the best as for the
// weakest: with 60, 75, 75 the best is the second batter. The fixed choice keeps repeated runs
// alike. An empty team gives null.
std::shared_ptr<BaseballBatter> BatterByRating(const BaseballTeam& team, bool best) {
    const auto compare = [](const auto& a, const auto& b) { return a->GetPlayerRating() < b->GetPlayerRating(); };
    const auto& batters = team.listBatters;
    if (batters.empty()) return nullptr;
    return best ? *std::max_element(batters.begin(), batters.end(), compare)
                : *std::min_element(batters.begin(), batters.end(), compare);
}

} // namespace

void SeasonRoad::PickInLineup(const char* addButton, const std::shared_ptr<BaseballBatter>& batter) {
    app.Click(addButton);
    Frames(400);
    auto* lineup = TopAs<LineupScreen>();
    if (!lineup) throw std::runtime_error(std::string(addButton) + " opened " + TopName());
    // The row's name carries its index in the lineup's model, so the batter is looked up there by
    // identity. -1 stands for not listed.
    int index = -1;
    for (int i = 0; i < lineup->BattersModel().Count(); ++i)
        if (lineup->BattersModel().Player(i) == batter) index = i;
    if (index < 0) throw std::runtime_error("The lineup picker does not list " + batter->Name);
    // The row is scrolled to first and then waited for, because its item may not exist until it
    // comes into view.
    BringRowIntoView(app.Find("BattersScrollView"), index);
    const std::string row = "BatterRow" + std::to_string(index);
    RunUntil([&] { return app.Find(row.c_str()) != nullptr; }, row);
    app.Click(row.c_str());
    Frames(400);
}

// Tries the trade that is already in the builder, if there is one, and otherwise goes through the
// clubs until one accepts. The trade is judged only once scoring has ended, since an earlier
// verdict could belong to the previous players.
std::pair<std::string, std::string> SeasonRoad::MakeATrade(const std::string& shot) {
    DismissHubPopups();
    app.Click("TradesButton");
    Frames(400);
    // While computer clubs' offers wait, the tile lists them: the first one is
    // taken into the builder as it stands.
    if (TopAs<TradesListScreen>()) {
        Scene::Click(Inside(app.Find("TradeCell_0"), "Button"));
        Frames(400);
    }
    auto* trades = TopAs<TradesScreen>();
    if (!trades) throw std::runtime_error("The trades tile opened " + TopName());
    const auto scored = [&] { RunUntil([&] { return !trades->IsScoring(); }, "the trade's score"); };
    const auto user = Season()->GetBaseballTeamById(DataContainer::Instance().getPlayerTeamId());
    const auto validate = [&]() -> std::pair<std::string, std::string> {
        // The ids are copied before the tap, because the builder closes when the trade applies and
        // its lists must not be read after that. The front entries exist, since validate runs only
        // after acceptable() found both sides filled.
        const std::string gone = trades->CoachSide().front()->Id;
        const std::string arrived = trades->SecondSide().front()->Id;
        app.Screenshot(shot + ".png");
        app.Click("ValidateTradeButton");
        // An applied trade closes the builder.
        AbstractScreen* builder = trades;
        // The builder's address is only compared here, not followed, so it does not matter whether
        // the screen still exists.
        RunUntil([&] { return Top() != builder; }, "the end of the trade's countdown");
        Frames(400);
        if (user->getPlayerById(gone)) throw std::runtime_error("The validated trade did not apply");
        while (Top() != Hub()) {
            PressBack();
            Frames(400);
        }
        return {gone, arrived};
    };
    scored();
    const auto acceptable = [&] {
        return !trades->CoachSide().empty() && !trades->SecondSide().empty() &&
               trades->Feedback().verdict == TradeFeedback::Verdict::Acceptable;
    };
    if (acceptable()) return validate();

    const auto ours = BatterByRating(*user, true);
    const int clubs = static_cast<int>(trades->TeamPicker()->ListTeams().size());
    for (int club = 0; club < clubs; ++club) {
        app.Click("TeamPickerButton");
        Frames(400);
        app.Click(("TeamPickerCell_" + std::to_string(club)).c_str());
        Frames(400);
        scored();
        const auto theirs = BatterByRating(*trades->SecondTeam(), false);
        // A club without batters has nobody to offer, so the search moves on to the next one.
        if (!theirs) continue;
        PickInLineup("SecondTeamAddPlayerButton", theirs);
        // The user's batter is added only while his side is empty. If he is still there from the
        // previous club, a second pick would put another player into the trade.
        if (trades->CoachSide().empty()) PickInLineup("CoachTeamAddPlayerButton", ours);
        scored();
        if (acceptable()) return validate();
    }
    throw std::runtime_error("No club took the trade");
}

void SeasonRoad::TallySeason() {
    const auto season = Season();
    // Days for which the season gives no games are passed over.
    for (int day = 0; day < static_cast<int>(season->ListGamedaysIds.size()); ++day)
        if (const auto games = season->GetGameDay(day)) tally.Add(*games);
}

// Plays one step from a resting hub and comes back once the app has settled again. An off-season
// hub is a mistake of the caller and throws a logic error, unlike the runtime errors for what the
// app does.
void SeasonRoad::PlayDay(const Day& day) {
    Settle();
    NextGameScreen* hub = Hub();
    if (!hub || Top() != hub) throw std::runtime_error("No hub to play a day from, but " + TopName());
    DismissHubPopups();
    const auto season = Season();
    if (season->IsOffseason) throw std::logic_error("The hub is in the off-season");
    // These three are read before the tap, because the tap can move the season on and they would
    // then describe the next step.
    const bool isDraft = season->IsDraftOpen();
    const bool isPick = season->IsInternationalPickDay();
    const int dayBefore = season->CurrentDay;
    // The live game reads the setting as it opens.
    SetPlayByPlay(day.watch == Watch::PlayByPlay);
    app.Click("PlayButton");
    Frames(400);
    if (TopAs<GameScreen>())
        PlayUsersGame(day);
    else if (isDraft && TopAs<DraftScreen>())
        DraftToTheEnd();
    else if (isPick && TopAs<ScoutingProspectsScreen>())
        PickAProspect();
    else if (TopAs<WorldCupScreen>())
        PlayTheWorldCup();
    else if (Top() == hub && !hub->IsBusy() && season->CurrentDay == dayBefore &&
             season->IsInternationalPickDay() == isPick)
        throw std::runtime_error("The play button did nothing on day " + std::to_string(dayBefore));
    // Switched off again so that the setting of one day does not reach the next one.
    SetPlayByPlay(false);
    Settle();
}

std::string SeasonRoad::TopName() const {
    AbstractScreen* top = Top();
    return top ? top->GetScreenNameForAnalytics() : std::string("no screen");
}

void SeasonRoad::PlayUsersGame(const Day& day) {
    const auto* game = TopAs<GameScreen>();
    if (!game || !game->CurrentGame()) throw std::runtime_error("The live game opened without a game");
    ++gamesOnScreen;
    // Kept apart from the screen, since the score screen replaces the live game and the result is
    // still checked after that.
    const auto played = game->CurrentGame();
    if (day.watch == Watch::PlayByPlay) {
        // At most 40 taps, 320 ms apart, so about 12.8 seconds of game time are watched. A longer
        // game is then skipped to its end, and a shorter one leaves the loop early.
        for (int tap = 0; tap < 40 && !played->IsFinished; ++tap) {
            Frames(320);
            app.Click("NextPlayButton");
        }
        if (!day.shot.empty()) app.Screenshot(day.shot + "_live.png");
        if (onScreen) onScreen("the live game");
        SetPlayByPlay(false);
        app.Click("SkipGameButton");
    } else if (day.watch == Watch::AutoPlay) {
        RunUntil([&] { return played->IsFinished || !TopAs<GameScreen>(); }, "the end of an auto-played game");
    } else {
        app.Click("SkipGameButton");
    }
    RunUntil([this] { return TopAs<GameScoreScreen>() != nullptr; }, "the game score");
    if (!played->IsFinished) throw std::runtime_error("The game score came before the game's end");
    LookAtTheScore(day);
}

void SeasonRoad::LookAtTheScore(const Day& day) {
    auto* score = TopAs<GameScoreScreen>();
    Frames(400);
    if (!score->currentGamescore) throw std::runtime_error("The game score shows no game");
    if (IsOnShow(app.Find("ErrorView"))) throw std::runtime_error("The game score shows an error");
    if (!day.shot.empty()) app.Screenshot(day.shot + "_score.png");
    if (onScreen) onScreen("the game score");
    app.Click("BoxscoreButton");
    Frames(400);
    if (!TopAs<BoxscoreScreen>()) throw std::runtime_error("The box score did not open");
    ++boxscoresSeen;
    if (!day.shot.empty()) app.Screenshot(day.shot + "_boxscore.png");
    if (onScreen) onScreen("the box score");
    PressBack();
    Frames(400);
    // Compares the screen itself and not just its type, so a second score screen opened by the
    // back key would be noticed.
    if (TopAs<GameScoreScreen>() != score) throw std::runtime_error("The back key left the box score elsewhere");
    if (onScreen && IsOnShow(app.Find("ReadArticleButton"))) {
        app.Click("ReadArticleButton");
        Frames(400);
        if (TopAs<GameScoreScreen>() == score) throw std::runtime_error("The game's story did not open");
        if (!day.shot.empty()) app.Screenshot(day.shot + "_story.png");
        onScreen("the game's story");
        PressBack();
        Frames(400);
        if (TopAs<GameScoreScreen>() != score) throw std::runtime_error("The back key left the story elsewhere");
    }
    app.Click("BackButton");
    Frames(400);
}

void SeasonRoad::DraftToTheEnd() {
    auto* draft = TopAs<DraftScreen>();
    app.Click("StartDraftButton");
    bool shot = false;
    // The condition does the drafting: it is asked again and again, picks the first listed player
    // when it is the user's turn, and holds once another screen is on top. That test comes first
    // so that the draft screen is not used after it has left. One screenshot is taken, on the
    // user's first turn.
    RunUntil(
        [&] {
            if (TopAs<DraftScreen>() != draft) return true;
            if (draft->IsUsersTurn() && app.Find("DraftPlayerCell_0")) {
                if (!shot) {
                    Frames(400);
                    app.Screenshot("season_road_draft" + look + ".png");
                    shot = true;
                }
                Scene::Click(app.Find("DraftPlayerCell_0"));
                Frames(300);
                app.Click("DraftButton");
            }
            return false;
        },
        "the end of the draft");
}

void SeasonRoad::PickAProspect() {
    auto* pick = TopAs<ScoutingProspectsScreen>();
    QObject* card = Inside(app.Find("ProspectCell_0"), "CardButton");
    if (!card) throw std::runtime_error("The pick day lists no prospect");
    app.Screenshot("season_road_pick_day" + look + ".png");
    Scene::Click(card);
    // Waits until the time for undoing the choice has run out, plus 400 ms, before asking for the
    // arrival.
    Frames(ScoutingProspectsScreen::DELAY_TO_UNDO + 400);
    RunUntil([&] { return pick->HasProspectArrived(); }, "the prospect's arrival");
    app.Click("LoadingLayout");
    Frames(400);
}

void SeasonRoad::PlayTheWorldCup() {
    auto* cup = TopAs<WorldCupScreen>();
    Frames(400);
    app.Screenshot("season_road_world_cup" + look + ".png");
    app.Click("ReadyToStartButton");
    Frames(400);
    const QList<QQuickItem*> offers =
        cup->TeamSelectionContent ? cup->TeamSelectionContent->childItems() : QList<QQuickItem*>{};
    if (offers.isEmpty()) {
        // No nation likes this coach's style: the cup plays itself.
        app.Click("SkipButton");
    } else {
        Scene::Click(Inside(offers.front(), "CellButton"));
        Frames(400);
        app.Click("LineupSetButton");
    }
    Frames(400);
    // Ten rounds are the limit, so a cup that stops moving ends in an error and not in an endless
    // loop. A cup already at its champion page, as it may be after a skip, plays no round.
    for (int round = 0; round < 10 && cup->CurrentPage() != WorldCupScreen::CHAMPION; ++round) {
        app.Click("PlayNextGameButton");
        Frames(400);
        if (TopAs<GameScoreScreen>()) {
            PressBack();
            Frames(400);
        }
        if (Top() != cup) throw std::runtime_error("The world cup's day left it for " + TopName());
    }
    if (cup->CurrentPage() != WorldCupScreen::CHAMPION) throw std::runtime_error("The world cup found no champion");
    app.Screenshot("season_road_world_cup_champion" + look + ".png");
    app.Click("FinishCupButton");
    Frames(400);
    if (Top() != Hub()) throw std::runtime_error("Closing the world cup left it for " + TopName());
    ++worldCupsPlayed;
}

void SeasonRoad::PlayUntil(const std::function<bool(const BaseballSeason&)>& stop,
                           const std::function<Day(const BaseballSeason&)>& dayFor) {
    // The stop condition is asked on a resting hub, before a day is chosen, so dayFor runs only
    // for days that are then played. A caller may count days in it. When the hub is no longer on
    // top the function returns quietly, which is how a season's end leaves the loop; 1000 steps
    // without either outcome throw.
    for (int step = 0; step < 1000; ++step) {
        Settle();
        NextGameScreen* hub = Hub();
        if (!hub || Top() != hub) return;
        DismissHubPopups();
        const auto season = Season();
        if (stop(*season)) return;
        PlayDay(dayFor(*season));
    }
    throw std::runtime_error("The season never ended");
}

void SeasonRoad::StartNextSeason(const std::string& shot) {
    // The victory screen is optional, so either screen ends the wait; the season review is
    // required after it.
    RunUntil([this] { return TopAs<VictoryScreen>() || TopAs<EndSeasonScreen>(); }, "the end of the season");
    if (TopAs<VictoryScreen>()) {
        Frames(700);
        app.Screenshot(shot + "_victory.png");
        app.Click("ContinueButton");
        Frames(400);
    }
    if (!TopAs<EndSeasonScreen>()) throw std::runtime_error("The season review did not open");
    Frames(700);
    app.Screenshot(shot + ".png");
    app.Click("NextSeasonButton");
    RunUntil([this] { return Hub() && Top() == Hub(); }, "the next season's hub");
    Settle();
}

void SeasonRoad::AdvanceToSpringTraining(const std::string& shot) {
    Settle();
    if (!Season()->IsOffseason) throw std::runtime_error("The hub is not in the off-season");
    app.Screenshot(shot + "_offseason.png");
    // The season is asked for again on each turn instead of being kept, so a replaced season
    // object is noticed. The start button, when visible, goes before the weekly advance, and 60
    // turns are the limit.
    for (int week = 0; week < 60 && Season()->IsOffseason; ++week) {
        if (IsOnShow(app.Find("StartSeasonButton"))) {
            app.Click("StartSeasonButton");
        } else {
            app.Click("AdvanceTimeButton");
        }
        Settle();
    }
    if (Season()->IsOffseason) throw std::runtime_error("Spring training never began");
    Frames(400);
    app.Screenshot(shot + "_spring_training.png");
}

void SeasonRoad::PressBack() const {
    // sendEvent delivers at once and does not take ownership, so events on the stack are enough
    // here. Press and release are both sent, as a real key would do, and the frames let the screen
    // change begin.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(app.window, &press);
    QCoreApplication::sendEvent(app.window, &release);
    Frames(100);
}

} // namespace xb::test

/*
 * Runs a street game as a chain of delayed steps: each step plays one action, refreshes the screen
 * and schedules the next until the game is finished. OnNavigateTo builds the game and starts the
 * chain. Timeouts and skipping to the end break the chain by raising scheduledAction, which makes
 * a pending callback stale, and OnTimeoutDone starts it again. Strategy choices are written
 * straight into the home team of the running game, which is the user's side.
 */
#include "ui/sports/basketball/BasketballGameScreen.h"

#include "model/Logger.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BlacktopTeams.h"
#include "sports/basketball/IOnCourtPersonaEngine.h"
#include "sports/basketball/PersonaCourtSamples.h"
#include "state/AnalyticsConstants.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/game/OnCourtPersonaCard.h"
#include "ui/sports/basketball/BasketballPlayerRow.h"
#include "ui/sports/basketball/BlacktopArgs.h"
#include "ui/sports/basketball/StrategyPicker.h"
#include "ui/sports/basketball/TimeoutSheet.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {
namespace {

QString Number(int value) {
    return QString::number(value);
}

// The picture key contains the side as well as the team id, so the two logos have separate keys
// even for equal ids.
void ShowLogo(QQuickItem* image, const SportsTeam& team, const char* side) {
    if (image)
        PictureCache::ShowIn(
            image, QStringLiteral("basketball_game/%1/%2").arg(side, QString::fromStdString(team.Id)),
            TeamUiUtils::GetTeamLogo(team));
}

// The data container keeps the engine, and it is created only when there is none yet. If loading
// the samples throws, the result is whatever the container holds, possibly null, so callers must
// test it. A later call then tries again.
IOnCourtPersonaEngine* CommentaryEngine() {
    BasketballDataContainer& keeper = *BasketballDataContainer::Instance();
    if (!keeper.getOnFieldPersonaEngine()) {
        try {
            keeper.InitFieldPersonaEngine(
                std::make_shared<const PersonaCourtSamples>(PersonaCourtSamples::Load()));
        } catch (const std::exception& e) {
            // The game plays on without its commentary.
            Logger::LogException(e);
        }
    }
    return keeper.getOnFieldPersonaEngine();
}

} // namespace

BasketballGameScreen::BasketballGameScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(HomeTeamName, "HomeTeamName", WidgetKind::Text);
    BindWidget(HomeTeamScore, "HomeTeamScore", WidgetKind::Text);
    BindWidget(HomeTeamLogo, "HomeTeamLogo", WidgetKind::Image);
    BindWidget(VisitorTeamName, "VisitorTeamName", WidgetKind::Text);
    BindWidget(VisitorTeamScore, "VisitorTeamScore", WidgetKind::Text);
    BindWidget(VisitorTeamLogo, "VisitorTeamLogo", WidgetKind::Image);
    BindWidget(FloorContent, "FloorContent");
    BindWidget(TimeoutButton, "TimeoutButton");
    BindWidget(ControlsLayout, "ControlsLayout");
    BindWidget(ResultLayout, "ResultLayout");
    BindWidget(ResultTitle, "ResultTitle", WidgetKind::Text);
    BindWidget(ResultScore, "ResultScore", WidgetKind::Text);
    // Without a root there is nothing to look up, and the parts created below stay null; the
    // methods that use them test for that.
    if (!root) return;
    floorCellTemplate = root->property("floorCellTemplate").value<QQmlComponent*>();
    for (int slot = 0; slot < STRATEGY_SLOTS; ++slot) {
        strategySlots[static_cast<std::size_t>(slot)] =
            root->findChild<QQuickItem*>(QStringLiteral("StrategySlot%1").arg(slot));
        // The slot is captured by value, so each chip opens its own slot rather than the loop's
        // last one.
        ConnectClick(QStringLiteral("StrategySlot%1").arg(slot).toUtf8().constData(),
                     [this, slot] { OpenStrategySlot(slot); });
    }
    if (QQuickItem* card = root->findChild<QQuickItem*>(QStringLiteral("OnCourtPersonaCard")))
        personaCard = new OnCourtPersonaCard(card, card);
    if (QQuickItem* sheet = root->findChild<QQuickItem*>(QStringLiteral("TimeoutSheet")))
        timeoutSheet = new TimeoutSheet(sheet, this, [this] { OnTimeoutDone(); });
    if (QQuickItem* picker = root->findChild<QQuickItem*>(QStringLiteral("StrategyPicker")))
        strategyPicker = new StrategyPicker(picker, this);
    ConnectClick("TimeoutButton", [this] { AskForTimeout(); });
    ConnectClick("PlayToEndButton", [this] { PlayToTheEnd(); });
    ConnectClick("ResultDoneButton", [this] { Finish(true); });
    ConnectClick("StrategiesButton", [this] { OpenStrategySlot(0); });
    ConnectClick("ValidateButton", [this] {
        // Only hides the sheet; resuming the game is left to the callback handed to TimeoutSheet
        // above.
        if (timeoutSheet) timeoutSheet->Hide(true);
    });
    ConnectClick("StrategyPickerCloseButton", [this] {
        if (strategyPicker) strategyPicker->Hide();
    });
}

std::string BasketballGameScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_GAME;
}

void BasketballGameScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back, or being navigated to again, keeps the running game; starting over would lose
    // the score.
    if (fromBack || currentGame) return;
    if (!StartGame(args)) return;
    if (strategyPicker)
        if (const auto strategies = BasketballDataContainer::Instance()->GetGameStrategies())
            for (const BasketballGameStrategy& strategy : strategies->ListStrategies)
                strategyPicker->AddStrategyCell(strategy, false);
    commentary = CommentaryEngine();
    // The engine outlives games: a line left from an earlier one is not this game's.
    if (commentary) commentary->OnTextDisplayed();
    UpdateUi();
    ScheduleNextAction();
}

// Creates the game or leaves the screen with a toast. It returns true only with currentGame set,
// which the rest of OnNavigateTo relies on. The casts also yield null for a season or team of
// another sport, so those end in the same toast.
bool BasketballGameScreen::StartGame(const std::shared_ptr<INavigationArgs>& args) {
    const auto street = std::dynamic_pointer_cast<BlacktopArgs>(args);
    const auto league = std::dynamic_pointer_cast<BasketballSeason>(season);
    const auto coach = std::dynamic_pointer_cast<BasketballTeam>(userTeam);
    if (!street || !league || !coach) {
        LeaveWithToast("blacktop_team_unavailable");
        return false;
    }
    try {
        const BlacktopTeams templates = BlacktopTeams::Load();
        // The lookup gives a pointer, null for an unknown id, and it is used only while templates
        // is still in scope.
        const BlacktopTeam* chosen = templates.GetTeamById(street->TeamId);
        const auto opponent = chosen ? BlacktopTeams::CreateBlacktopTeam(*league, *coach, *chosen) : nullptr;
        if (!opponent) {
            LeaveWithToast("blacktop_team_unavailable");
            return false;
        }
        // The user's team goes in as the home side; CoachSide, the commentary card and the result
        // text all count on that order.
        currentGame = std::make_shared<BasketballGame>(
            coach, opponent, true, false, BasketballDataContainer::Instance()->GetGameStrategies());
        currentGame->CoachTeamId = coach->Id;
        return true;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        LeaveWithToast("blacktop_team_unavailable");
        return false;
    }
}

void BasketballGameScreen::LeaveWithToast(const std::string& key) {
    Toast(GetString(key));
    // Not while the stack is still opening this screen.
    UiTasks::Delay(this, 0, [this] { Finish(true); });
}

std::shared_ptr<BasketballTeam> BasketballGameScreen::CoachSide() const {
    return currentGame ? currentGame->HomeTeam : nullptr;
}

// Each call takes a new number, and only the callback holding the latest one may play. If action 5
// is pending and a timeout raises the counter to 6, the callback finds 5 != 6 and does nothing.
// Without this, resuming within the interval could leave two chains running at once.
void BasketballGameScreen::ScheduleNextAction() {
    const int scheduled = ++scheduledAction;
    UiTasks::Delay(this, ACTION_INTERVAL_MS, [this, scheduled] {
        if (scheduled != scheduledAction || isPaused) return;
        PlayNextAction();
    });
}

void BasketballGameScreen::PlayNextAction() {
    if (!currentGame || currentGame->IsFinished || isPaused) return;
    currentGame->playNextAction(commentary);
    ShowCommentary();
    // Refreshed before the finish check, so the last basket is on the scoreboard when the result
    // appears.
    UpdateUi();
    if (currentGame->IsFinished) {
        ShowResult();
        return;
    }
    ScheduleNextAction();
}

void BasketballGameScreen::PlayToTheEnd() {
    if (!currentGame || isPaused) return;
    // Makes the pending action stale, so it cannot play on top of the loop.
    ++scheduledAction;
    // Runs without pauses or commentary, and the cap bounds the loop should the game not finish.
    for (int action = 0; action < MAX_ACTIONS && !currentGame->IsFinished; ++action)
        currentGame->playNextAction(nullptr);
    UpdateUi();
    ShowResult();
}

void BasketballGameScreen::ShowCommentary() {
    if (!commentary) return;
    const auto& text = commentary->GetTextToDisplay();
    if (!text) return;
    // A line that comes while another is shown is dropped, so the card never lags the play.
    if (personaCard && !personaCard->IsShowing()) {
        const std::string featured = commentary->GetFeaturedPlayerId();
        const auto& roster = currentGame->HomeTeam->ListPlayers;
        // The side is found by looking for the featured player in the home roster; an id not found
        // there counts as the visitors'.
        const bool isHome = std::any_of(roster.begin(), roster.end(),
                                        [&](const auto& player) { return player->Id == featured; });
        personaCard->Show(*text, isHome ? *currentGame->HomeTeam : *currentGame->VisitorTeam, false);
    }
    commentary->OnTextDisplayed();
}

void BasketballGameScreen::UpdateUi() {
    if (!currentGame) return;
    const BasketballGame& game = *currentGame;
    if (HomeTeamName) HomeTeamName->setProperty("text", QString::fromStdString(game.HomeTeam->Name));
    if (VisitorTeamName) VisitorTeamName->setProperty("text", QString::fromStdString(game.VisitorTeam->Name));
    if (HomeTeamScore) HomeTeamScore->setProperty("text", Number(game.HomeTeamScore));
    if (VisitorTeamScore) VisitorTeamScore->setProperty("text", Number(game.VisitorTeamScore));
    ShowLogo(HomeTeamLogo, *game.HomeTeam, "home");
    ShowLogo(VisitorTeamLogo, *game.VisitorTeam, "visitor");
    if (TimeoutButton) {
        // AskForTimeout tests the same conditions again, since it is public and can be called
        // without the button.
        TimeoutButton->setProperty("enabled", game.CanAskForTimeout() && !game.IsFinished);
        TimeoutButton->setProperty(
            "text", QString::fromStdString(
                        GetString("game_timeout_button", std::to_string(game.GetRemainingTimeouts()))));
    }
    UpdateFloor();
}

// Rebuilds the rows from scratch, so substitutions and spent energy show up after each action. It
// reads currentGame without a test and must be called only when a game exists, as UpdateUi
// ensures.
void BasketballGameScreen::UpdateFloor() {
    ContainerExtensions::DestroyAllChildren(FloorContent);
    const auto acronyms = GetStringArray(BasketballPlayerRow::POSITION_ACRONYMS);
    for (const auto& player : currentGame->HomePlayersOnFloor) {
        QQuickItem* row = InstantiateTemplate(floorCellTemplate, FloorContent, true);
        if (row) BasketballPlayerRow::Fill(*row, "FloorPlayer_", *player, acronyms);
    }
}

void BasketballGameScreen::AskForTimeout() {
    if (!currentGame || currentGame->IsFinished || !currentGame->CanAskForTimeout() || isPaused) return;
    // The pause is set before the game and the sheet are told, so nothing they trigger can play
    // another action. The final UpdateUi then shows the new number of timeouts left.
    isPaused = true;
    ++scheduledAction;
    currentGame->AskForTimeout();
    if (timeoutSheet) timeoutSheet->Show(CoachSide(), currentGame);
    UpdateUi();
}

void BasketballGameScreen::OnTimeoutDone() {
    // Does nothing unless a timeout is open, so a second call cannot end it twice or start another
    // chain.
    if (!isPaused || !currentGame) return;
    if (strategyPicker && strategyPicker->IsShown()) strategyPicker->Hide();
    currentGame->OnTimeoutDone();
    isPaused = false;
    UpdateUi();
    ScheduleNextAction();
}

// Returns a reference, so the same mapping serves for reading the current choice and for storing a
// new one. Slot 3 and any other number fall to the secondary defence, hence the clamp in
// OpenStrategySlot.
int& BasketballGameScreen::SlotField(BasketballTeam& team, int slot) {
    switch (slot) {
    case 0:
        return team.MainOffenseStrategy;
    case 1:
        return team.SecondaryOffenseStrategy;
    case 2:
        return team.MainDefenseStrategy;
    default:
        return team.SecondaryDefenseStrategy;
    }
}

void BasketballGameScreen::OpenStrategySlot(int slot) {
    const auto coach = CoachSide();
    if (!strategyPicker || !coach) return;
    openSlot = std::clamp(slot, 0, STRATEGY_SLOTS - 1);
    // Slots 0 and 1 are offense, and even slots are the main choice. Slot 2 is therefore the main
    // defence, and a request for slot 7 is clamped to 3, the secondary defence.
    const bool isOffense = openSlot < 2;
    const bool isMain = openSlot % 2 == 0;
    // Must follow the change of openSlot, since the checked chip is derived from it.
    UpdateStrategySlots();
    strategyPicker->Show(this, isOffense, isMain, SlotField(*coach, openSlot));
}

void BasketballGameScreen::UpdateStrategySlots() {
    for (int slot = 0; slot < STRATEGY_SLOTS; ++slot)
        if (QQuickItem* chip = strategySlots[static_cast<std::size_t>(slot)])
            chip->setProperty("checked", slot == openSlot);
}

void BasketballGameScreen::OnStrategySelected(bool isMainStrategy, const BasketballGameStrategy& strategy) {
    const auto coach = CoachSide();
    const bool isOffense = openSlot < 2;
    // A choice counts only if it fits the open slot. With slot 1 open, a main strategy or a
    // defensive one is ignored, so no id lands in the wrong field.
    if (!coach || strategy.IsOffense != isOffense || isMainStrategy != (openSlot % 2 == 0)) return;
    // The game reads its own copy of the user's team at every use; a street
    // game leaves the league's team as it was.
    SlotField(*coach, openSlot) = strategy.Id;
    if (strategyPicker) strategyPicker->Hide();
}

void BasketballGameScreen::ShowResult() {
    // PlayToTheEnd calls this without testing the game itself, so an unfinished game is turned
    // away here.
    if (!currentGame || !currentGame->IsFinished) return;
    const BasketballGame& game = *currentGame;
    const bool won = game.HomeTeamScore > game.VisitorTeamScore;
    if (ControlsLayout) ControlsLayout->setVisible(false);
    if (ResultLayout) ResultLayout->setVisible(true);
    if (ResultTitle)
        ResultTitle->setProperty(
            "text", QString::fromStdString(won ? GetString("blacktop_game_won", game.VisitorTeam->Name)
                                               : GetString("blacktop_game_lost", game.VisitorTeam->Name)));
    if (ResultScore)
        ResultScore->setProperty(
            "text", QStringLiteral("%1 – %2").arg(game.HomeTeamScore).arg(game.VisitorTeamScore));
}

} // namespace xb

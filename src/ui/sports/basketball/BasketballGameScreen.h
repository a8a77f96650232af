#pragma once
// The live basketball game of a basketball save, as the street screen opens
// it: the user's starters against a street team to 21, one action at a
// readable pace, the highlights on the commentary card, timeouts with their
// substitutions and strategies, and the result.

#include "sports/basketball/BasketballGame.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/sports/basketball/IStrategyPickerListener.h"

#include <array>
#include <memory>

class QQmlComponent;

namespace xb {

class IOnCourtPersonaEngine;
class OnCourtPersonaCard;
class StrategyPicker;
class TimeoutSheet;

class BasketballGameScreen : public AbstractPlayerScreen, public IStrategyPickerListener {
    Q_OBJECT

public:
    static constexpr int ACTION_INTERVAL_MS = 900;
    // The most actions a game is played to when the user skips to its end.
    static constexpr int MAX_ACTIONS = 5000;
    // Main and secondary attack, main and secondary defence, in the order of the picker's tabs.
    static constexpr int STRATEGY_SLOTS = 4;

    explicit BasketballGameScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override;
    void OnStrategySelected(bool isMainStrategy, const BasketballGameStrategy& strategy) override;

    void PlayNextAction();
    void PlayToTheEnd();
    void AskForTimeout();
    void OnTimeoutDone();
    // Opens the picker on one strategy slot of the user's team.
    void OpenStrategySlot(int slot);

    const std::shared_ptr<BasketballGame>& CurrentGame() const { return currentGame; }
    TimeoutSheet* Timeout() const { return timeoutSheet; }
    StrategyPicker* Picker() const { return strategyPicker; }
    OnCourtPersonaCard* PersonaCard() const { return personaCard; }

private:
    bool StartGame(const std::shared_ptr<INavigationArgs>& args);
    void ScheduleNextAction();
    void ShowCommentary();
    void UpdateUi();
    void UpdateFloor();
    void UpdateStrategySlots();
    void ShowResult();
    void LeaveWithToast(const std::string& key);
    // The user's side of the game: the game's own copy of the user's team.
    std::shared_ptr<BasketballTeam> CoachSide() const;
    static int& SlotField(BasketballTeam& team, int slot);

    QPointer<QQuickItem> HomeTeamName;
    QPointer<QQuickItem> HomeTeamScore;
    QPointer<QQuickItem> HomeTeamLogo;
    QPointer<QQuickItem> VisitorTeamName;
    QPointer<QQuickItem> VisitorTeamScore;
    QPointer<QQuickItem> VisitorTeamLogo;
    QPointer<QQuickItem> FloorContent;
    QPointer<QQuickItem> TimeoutButton;
    QPointer<QQuickItem> ControlsLayout;
    QPointer<QQuickItem> ResultLayout;
    QPointer<QQuickItem> ResultTitle;
    QPointer<QQuickItem> ResultScore;
    std::array<QPointer<QQuickItem>, STRATEGY_SLOTS> strategySlots;
    QPointer<QQmlComponent> floorCellTemplate;

    TimeoutSheet* timeoutSheet = nullptr;
    StrategyPicker* strategyPicker = nullptr;
    OnCourtPersonaCard* personaCard = nullptr;
    IOnCourtPersonaEngine* commentary = nullptr;
    std::shared_ptr<BasketballGame> currentGame;
    int openSlot = 0;
    // Each scheduled action carries its number, so a pause drops the one pending.
    int scheduledAction = 0;
    bool isPaused = false;
};

} // namespace xb

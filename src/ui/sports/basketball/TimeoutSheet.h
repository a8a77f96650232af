#pragma once
// The sheet of a timeout in a live basketball game: the user's five on the
// floor with a 24-second countdown; a tap on one of them offers two bench
// players of his position and the whole bench in a drop-down, and a choice
// swaps them in the game at once. The host opens it and closes it.

#include "sports/basketball/BasketballGame.h"
#include "ui/framework/GameBottomSheet.h"

#include <functional>
#include <memory>

class QQmlComponent;

namespace xb {

class FrameTicker;

class TimeoutSheet : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr double TIMEOUT_DURATION = 24.0;

    // `onHidden` runs whenever the sheet goes, by the host's hand or a tap on the scrim.
    TimeoutSheet(QQuickItem* root, QObject* parent, std::function<void()> onHidden);

    void Show(std::shared_ptr<BasketballTeam> coachTeam, std::shared_ptr<BasketballGame> game);
    void Hide(bool animate) override;
    void HidePlayerSelection();
    void UpdatePlayersOnFloor();
    void SelectPlayer(const std::shared_ptr<BasketballPlayer>& player);
    void OnDropdownPlayerSelected(const std::shared_ptr<BasketballPlayer>& player);
    void ReplacePlayerByAnother(const std::shared_ptr<BasketballPlayer>& player,
                                std::shared_ptr<BasketballPlayer> replacement);
    // The frame's step of the countdown, stopped at 0.
    void Tick(double seconds);
    double RemainingDuration() const { return remainingDuration; }

    QPointer<QQuickItem> RemainingDurationLabel;
    QPointer<QQuickItem> TimeoutHint;
    QPointer<QQuickItem> ScrollView;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> StrategiesButton;
    QPointer<QQuickItem> ReplacePlayerLayout;
    QPointer<QQuickItem> ReplaceByTitle;
    QPointer<QQuickItem> ReplaceSuggestionsContent;
    QPointer<QQuickItem> ReplaceDropdown;
    QPointer<QQuickItem> ValidateButton;

private slots:
    void OnDropdownActivated(int index);

private:
    const BasketballTeam::Players& FloorPlayers() const;
    bool IsOnFloor(const BasketballPlayer& player) const;
    // The roster players off the floor, in roster order.
    BasketballTeam::Players BenchPlayers() const;
    void AddPlayerRow(QQuickItem* container, const std::shared_ptr<BasketballPlayer>& player,
                      std::function<void()> onClick);
    void ShowRemainingSeconds();

    std::function<void()> onHidden;
    QPointer<QQmlComponent> BoxscoreCellTemplate;
    FrameTicker* ticker = nullptr;
    std::shared_ptr<BasketballTeam> coachTeam;
    std::shared_ptr<BasketballGame> currentGame;
    double remainingDuration = TIMEOUT_DURATION;
    // The floor player the replacement panel is open for.
    std::shared_ptr<BasketballPlayer> playerToReplace;
};

} // namespace xb

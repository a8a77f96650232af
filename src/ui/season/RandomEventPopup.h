#pragma once
// The story event over the hub: its scene and choices, then the chosen
// consequence with what it gives. The answer is applied and saved by the
// controller, may unlock an achievement and may chain into a follow-up
// event shown in the same popup.

#include "ui/framework/GamePopup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseballTeam;
class MinorTeam;
class RandomEvent;
class SportsPlayer;
struct RandomEventReward;

class RandomEventPopup : public GamePopup {
    Q_OBJECT

public:
    static constexpr int CHOICE_BUTTONS = 2;

    explicit RandomEventPopup(QQuickItem* root, QObject* parent = nullptr);

    void Show(std::shared_ptr<BaseballTeam> coachTeam, std::shared_ptr<MinorTeam> minorTeam,
              RandomEvent* randomEvent);
    void Hide() override;
    void OnChoiceClick(int index);
    // From its show until its close, follow-ups included.
    bool IsOpen() const { return isOpen; }

    std::string GetRewardLabel(const RandomEventReward& reward) const;
    static std::string FormatRewardValue(int value);

    // The hub unlocks with its own season and session.
    std::function<void(int index, bool shouldSave)> UnlockAchievement;
    // Once the player has closed the dialog.
    std::function<void()> Closed;

    QPointer<QQuickItem> EventTeamBackground;
    QPointer<QQuickItem> EventTeamLogo;
    QPointer<QQuickItem> EventTitle;
    QPointer<QQuickItem> EventText;
    std::vector<QPointer<QQuickItem>> ActionButtons;

private:
    void Pick(int index);
    void ShowFollowUp();
    std::string Expand(const std::string& text) const;
    void SetButtonText(int index, const std::string& text);

    RandomEvent* randomEvent = nullptr;
    std::shared_ptr<BaseballTeam> coachTeam;
    std::shared_ptr<MinorTeam> minorTeam;
    bool hasPicked = false;
    bool isOpen = false;
    std::optional<std::string> nextRandomEventId;
    std::shared_ptr<SportsPlayer> nextRandomEventPlayer;
};

} // namespace xb

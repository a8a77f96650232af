#pragma once
// What the daily and the weekly live event share on top of the mode screen:
// the event's header in its colour, the side the user plays for, the game
// reply's energy and points copied into the account, and the result layout
// with the points the game earned.
//
// A side picked for the event stays pending until a game reply confirms it:
// the next play after a failed request sends it again without asking.

#include "ui/online/MpModeScreen.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class GenericStringPickerPopup;

class MpLiveModeScreen : public MpModeScreen {
    Q_OBJECT

public:
    // The account's fields of one live event.
    struct AccountFields {
        int PellumUser::*energy;
        int PellumUser::*points;
        int PellumUser::*side;
    };
    // The texts and rules of the event shown.
    struct EventView {
        std::string name;
        std::string description;
        std::string pointsLabel;
        std::string rewardLabel;
        std::string color;
        int maxEnergy = 0;
        std::vector<int> modifiers;
        bool hasSides = false;
        std::vector<std::string> sides;
    };

    MpLiveModeScreen(QQuickItem* root, AccountFields fields);

    // The side the next game sends: none yet, or one picked and not yet confirmed.
    std::optional<int> PendingSide() const { return pendingSide_; }

    QPointer<QQuickItem> EventTitle;
    QPointer<QQuickItem> EventDescription;
    QPointer<QQuickItem> EventPointsValue;
    QPointer<QQuickItem> EventPointsLabel;
    QPointer<QQuickItem> RewardLabel;
    QPointer<QQuickItem> HeaderTriangleBackground;
    QPointer<QQuickItem> ResultLayout;
    QPointer<QQuickItem> ResultTeamLogo;
    QPointer<QQuickItem> ResultPointsLabel;
    GenericStringPickerPopup* SidePicker = nullptr;

protected:
    // The event shown; none without one.
    virtual std::optional<EventView> ShownEvent() const = 0;

    bool HasModeState() const override { return ShownEvent().has_value(); }
    int ModeEnergy() const override;
    std::optional<int> FirstModifier() const override;
    std::string TravelTitle() const override;
    void ChooseBeforePlay(std::function<void(int side)> play) override;
    // The reply of a live event's game, its totals kept for ApplyReply.
    VelkornApiHelper::Then<MpLiveEventGameScore> LivePlayReply();
    void ApplyReply(const MpGameScore& score) override;
    void DisplayResultLayout(const MpGameScore& score) override;
    // The header in the event's colour, with the account's points.
    void FillEventHeader(const EventView& event);
    // The points before the game just played.
    int PointsBeforeGame() const { return pointsBefore_; }

private:
    AccountFields fields_;
    std::optional<int> pendingSide_;
    // The energy and points of the last reply.
    std::optional<std::pair<int, int>> replyTotals_;
    int pointsBefore_ = 0;
};

} // namespace xb

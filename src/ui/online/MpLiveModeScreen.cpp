/*
 * Carries an event's game from the choice of a side to the points it earned, reading and writing
 * the account through the member pointers in fields_, so one body of code serves events kept in
 * different account fields. ChooseBeforePlay settles the side, LivePlayReply stores the totals
 * that come with the reply, and ApplyReply moves them into the account. DisplayResultLayout then
 * shows the difference from pointsBefore_, so it has to run after ApplyReply.
 */
#include "ui/online/MpLiveModeScreen.h"

#include "ui/framework/ColorUtils.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"

#include <stdexcept>

namespace xb {

MpLiveModeScreen::MpLiveModeScreen(QQuickItem* root, AccountFields fields)
    : MpModeScreen(root), fields_(fields) {
    BindWidget(EventTitle, "EventTitle", WidgetKind::Text);
    BindWidget(EventDescription, "EventDescription", WidgetKind::Text);
    BindWidget(EventPointsValue, "EventPointsValue", WidgetKind::Text);
    BindWidget(EventPointsLabel, "EventPointsLabel", WidgetKind::Text);
    BindWidget(RewardLabel, "RewardLabel", WidgetKind::Text);
    BindWidget(HeaderTriangleBackground, "HeaderTriangleBackground");
    BindWidget(ResultLayout, "ResultLayout");
    BindWidget(ResultTeamLogo, "ResultTeamLogo", WidgetKind::Image);
    BindWidget(ResultPointsLabel, "ResultPointsLabel", WidgetKind::Text);
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("SidePicker")))
        SidePicker = new GenericStringPickerPopup(picker, picker);
    ConnectClick("CloseResultButton", [this] { SetVisible(ResultLayout, false); });
}

int MpLiveModeScreen::ModeEnergy() const {
    return currentMpProfile ? (*currentMpProfile).*fields_.energy : 0;
}

std::optional<int> MpLiveModeScreen::FirstModifier() const {
    const auto event = ShownEvent();
    if (!event || event->modifiers.empty()) return std::nullopt;
    return event->modifiers.front();
}

std::string MpLiveModeScreen::TravelTitle() const {
    const auto event = ShownEvent();
    return event ? event->name : std::string();
}

// Calls play at most once: at once when a side is pending or nothing needs asking, later when the
// picker has to answer. Closing the picker without a choice calls nothing, so no game is sent.
void MpLiveModeScreen::ChooseBeforePlay(std::function<void(int side)> play) {
    if (pendingSide_) {
        play(*pendingSide_);
        return;
    }
    const auto event = ShownEvent();
    // A stored side below 1 counts as not chosen, and an event with fewer than two sides leaves
    // nothing to pick.
    const bool asks = event && event->hasSides && currentMpProfile && (*currentMpProfile).*fields_.side < 1 &&
                      event->sides.size() >= 2;
    if (!asks || !SidePicker) {
        play(-1);
        return;
    }
    const QPointer<MpLiveModeScreen> self(this);
    SidePicker->Show(GetString("mp_live_weekly_pick_side"), event->sides, -1)
        .then(this, [self, play = std::move(play)](int chosen) {
            if (!self || chosen < 0) return;
            // The picker counts from 0 and the account from 1, so the first entry, chosen = 0, is
            // stored and sent as side 1.
            const int side = chosen + 1;
            if (self->currentMpProfile) (*self->currentMpProfile).*self->fields_.side = side;
            self->pendingSide_ = side;
            play(side);
        });
}

VelkornApiHelper::Then<MpLiveEventGameScore> MpLiveModeScreen::LivePlayReply() {
    // Clears the totals of the previous game, so a reply that fails to arrive cannot leave old
    // numbers for ApplyReply.
    replyTotals_.reset();
    return PlayReply<MpLiveEventGameScore>([this](const MpLiveEventGameScore& reply) {
        replyTotals_ = std::make_pair(reply.LiveEventEnergy, reply.LiveEventPoints);
    });
}

void MpLiveModeScreen::ApplyReply(const MpGameScore&) {
    // Checked before the first write, so a reply without totals leaves the account as it was;
    // OnGamePlayed catches the exception and reports a failed play.
    if (!replyTotals_ || !currentMpProfile)
        throw std::runtime_error("The live event's reply carries no energy or points");
    // Must be read before the reply overwrites the points: with 120 before and 150 in the reply,
    // the result layout shows 30.
    pointsBefore_ = (*currentMpProfile).*fields_.points;
    (*currentMpProfile).*fields_.energy = replyTotals_->first;
    (*currentMpProfile).*fields_.points = replyTotals_->second;
    // The server has played the game for the side it was sent, or kept the earlier one.
    pendingSide_.reset();
}

void MpLiveModeScreen::DisplayResultLayout(const MpGameScore&) {
    if (!ResultLayout) return;
    ResultLayout->setOpacity(1);
    ResultLayout->setVisible(true);
    if (ResultTeamLogo && coachTeam) {
        ResultTeamLogo->setProperty("logo", QString::fromStdString(coachTeam->Logo));
        ResultTeamLogo->setProperty("teamColor", QString::fromStdString(coachTeam->Color));
    }
    const int points = currentMpProfile ? (*currentMpProfile).*fields_.points : 0;
    SetText(ResultPointsLabel, std::to_string(points - pointsBefore_));
}

void MpLiveModeScreen::FillEventHeader(const EventView& event) {
    SetText(EventTitle, event.name);
    SetText(EventDescription, event.description);
    SetText(EventPointsLabel, event.pointsLabel);
    SetText(RewardLabel, event.rewardLabel);
    const QColor color = ColorUtils::ParseColor(event.color);
    for (QQuickItem* item : {EventTitle.data(), HeaderTriangleBackground.data(), EventPointsValue.data(),
                             EventPointsLabel.data()})
        if (item) item->setProperty("eventColor", color);
    SetText(EventPointsValue, std::to_string(currentMpProfile ? (*currentMpProfile).*fields_.points : 0));
}

} // namespace xb

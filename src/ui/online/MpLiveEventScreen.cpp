/*
 * Fits the general live mode screen to the current live event. It supplies the account members to
 * use, the event's texts and limits, the play request and the analytics, while the base class
 * handles the reply to a game. The event is held in liveEvent, which may be empty.
 */
#include "ui/online/MpLiveEventScreen.h"

#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"

namespace xb {

// These members of PellumUser tell the base class where this mode keeps its energy, points and
// chosen side. They are passed by position, so their order matters.
MpLiveEventScreen::MpLiveEventScreen(QQuickItem* root)
    : MpLiveModeScreen(root, {&PellumUser::LiveEventEnergy, &PellumUser::LiveEventPoints,
                              &PellumUser::DailyLiveEventSide}) {}

std::optional<MpLiveModeScreen::EventView> MpLiveEventScreen::ShownEvent() const {
    if (!liveEvent) return std::nullopt;
    const LiveEvent& event = *liveEvent;
    // Filled by position too: a new or moved value must match the order EventView expects.
    return EventView{event.Name,      event.Description, event.PointsLabel, event.RewardLabel, event.Color,
                     event.MaxEnergy, event.Modifiers,   event.HasSides,    event.SidesLabel};
}

void MpLiveEventScreen::TakeCachedState() {
    liveEvent = PellumService::GetCurrentLiveEvent();
}

void MpLiveEventScreen::LoadTournamentInfo() {
    const QPointer<MpLiveEventScreen> self(this);
    const bool started = StartRequest([&] {
        PlayfabService::GetInstance().LoadTitleData([self](bool success) {
            // The event is read again once the title data has loaded. After a failed load the one
            // already held stays.
            if (self && success) self->liveEvent = PellumService::GetCurrentLiveEvent();
        });
    });
    if (!started) ToastWithTranslation("tournament_load_error");
}

void MpLiveEventScreen::SendPlayRequest(int side) {
    VelkornApiHelper::PlayLiveEventGame(GetSessionId().value_or(""), side, LivePlayReply());
}

// The play event goes to both general analytics and PlayFab. A win adds a second event, sent
// through the screen's own SendEvent.
void MpLiveEventScreen::SendPlayEvents(const MpGameScore& score) {
    SendEvent("EVENT_LIVE_EVENT_PLAY");
    PlayfabService::GetInstance().SendEvent("EVENT_LIVE_EVENT_PLAY");
    if (score.IsPlayerWin()) SendEvent("EVENT_LIVE_EVENT_PLAY_WIN");
    // The sender may be null, in which case the attribution event is skipped.
    if (const auto& sender = DataContainer::Instance().AnalyticsSender)
        sender->SendAttributionOnlyEvent("EVENT_LIVE_EVENT_PLAY", {});
    OnAnalyticsActivityDone("mp_live_daily");
}

void MpLiveEventScreen::FillModeUi() {
    // Without a current event the header is left untouched.
    if (const auto event = ShownEvent()) FillEventHeader(*event);
}

} // namespace xb

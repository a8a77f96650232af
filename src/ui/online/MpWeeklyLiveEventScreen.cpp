/*
 * Runs the weekly event screen around one shared event, liveEvent, which comes from
 * PellumService's cache and is replaced when the server's reply arrives. The base class gets the
 * event through the overrides, while FillModeUi draws the header and then the progress, the
 * featured player and the picture. UpdateProgress and LoadHeaderPicture read liveEvent without a
 * check, so they rely on FillModeUi having returned early when there is none. After a game, the
 * points before and after it decide whether the challenge was completed just now.
 */
#include "ui/online/MpWeeklyLiveEventScreen.h"
#include "ui/online/MpWeeklyLiveEventPopup.h"

#include "online/LiveOpsManager.h"
#include "online/MpEventPlayersCollections.h"
#include "online/PellumService.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/Varnel.h"

#include <nlohmann/json.hpp>

namespace xb {
namespace {

// The packaged event players, read once.
const MpEventPlayersCollections& PackagedCollections() {
    // A local static is initialised on the first call only, even with several threads calling. A
    // failed read is logged and not tried again: lookups then work on whatever had been read.
    static const MpEventPlayersCollections collections = [] {
        MpEventPlayersCollections read;
        try {
            read.RefreshPlayersCollections();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        return read;
    }();
    return collections;
}

} // namespace

// The member pointers tell the base class which account fields belong to this mode: energy, points
// and side, in that order.
MpWeeklyLiveEventScreen::MpWeeklyLiveEventScreen(QQuickItem* root)
    : MpLiveModeScreen(root, {&PellumUser::WeeklyLiveEventEnergy, &PellumUser::WeeklyLiveEventPoints,
                              &PellumUser::WeeklyLiveEventSide}) {
    BindWidget(ProgressContainer, "ProgressContainer");
    BindWidget(ProgressBarBackground, "ProgressBarBackground");
    BindWidget(ProgressBar, "ProgressBar");
    BindWidget(ProgressText, "ProgressText", WidgetKind::Text);
    BindWidget(HeaderEventImage, "HeaderEventImage", WidgetKind::Image);
    BindWidget(HeaderImageBlurry, "HeaderImageBlurry", WidgetKind::Image);
    BindWidget(CurrencyLabel, "CurrencyLabel", WidgetKind::Text);
    BindWidget(PlayButtonBackground, "PlayButtonBackground");
    BindWidget(FeaturedPlayerNumber, "FeaturedPlayerNumber", WidgetKind::Text);
    BindWidget(FeaturedPlayerName, "FeaturedPlayerName", WidgetKind::Text);
    BindWidget(FeaturedPlayerHint, "FeaturedPlayerHint", WidgetKind::Text);
    BindWidget(FeaturedLimitedBadge, "FeaturedLimitedBadge");
    ConnectClick("ShopButton", [this] { OnShopClick(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
}

std::optional<MpLiveModeScreen::EventView> MpWeeklyLiveEventScreen::ShownEvent() const {
    if (!liveEvent) return std::nullopt;
    const MpWeeklyLiveEvent& event = *liveEvent;
    // The values are matched to EventView by position, so a change in the order of its fields has
    // to be repeated here.
    return EventView{event.Name,      event.Description, event.PointsLabel, event.RewardLabel, event.Color,
                     event.MaxEnergy, event.Modifiers,   event.HasSides,    event.SidesLabel};
}

void MpWeeklyLiveEventScreen::TakeCachedState() {
    liveEvent = PellumService::GetWeeklyLiveEvent();
}

// Covers both ways IsModeStateValid can fail: a finished event is written out as JSON, a null one
// leaves nothing after the colon.
void MpWeeklyLiveEventScreen::LogInvalidState() const {
    Logger::Log("Live event is null or finished: " +
                (liveEvent ? nlohmann::json(*liveEvent).dump() : std::string()));
}

void MpWeeklyLiveEventScreen::LoadEventInfo() {
    // The reply can arrive after the screen is gone, so the callback holds a guarded pointer and
    // not this.
    const QPointer<MpWeeklyLiveEventScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetWeeklyLiveEvent(
            GetSessionId().value_or(""),
            [self](const VelkornApiHelper::Task<MpWeeklyLiveEventResponse>& task) {
                if (!self) return;
                try {
                    const auto reply = task.get();
                    // A reply without success or without an event is dropped quietly, and the
                    // event already shown stays. The toast is kept for an exception or a request
                    // that did not start.
                    if (!reply || !reply->success || !reply->WeeklyLiveEvent) return;
                    self->liveEvent = reply->WeeklyLiveEvent;
                    PellumService::SaveWeeklyLiveEvent(self->liveEvent);
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                    self->ToastWithTranslation("tournament_load_error");
                }
            });
    });
    if (!started) ToastWithTranslation("tournament_load_error");
}

void MpWeeklyLiveEventScreen::SendPlayRequest(int side) {
    VelkornApiHelper::PlayWeeklyLiveEventGame(GetSessionId().value_or(""), side, LivePlayReply());
}

void MpWeeklyLiveEventScreen::SendPlayEvents(const MpGameScore& score) {
    SendAnalyticsEvent("EVENT_WEEKLY_LIVE_EVENT_PLAY");
    if (const auto& sender = DataContainer::Instance().AnalyticsSender)
        sender->SendAttributionOnlyEvent("EVENT_WEEKLY_LIVE_EVENT_PLAY", {});
    OnAnalyticsActivityDone("mp_weekly");
    // The play events above go out for each game; a loss ends here, so the completion of a
    // challenge is looked for only after a win.
    if (!score.IsPlayerWin()) {
        SendEvent("EVENT_WEEKLY_LIVE_EVENT_PLAY_LOSS");
        return;
    }
    SendEvent("EVENT_WEEKLY_LIVE_EVENT_PLAY_WIN");
    // The account holds the reply's points by now.
    const int points = currentMpProfile ? currentMpProfile->WeeklyLiveEventPoints : 0;
    // Tests for crossing the goal, not for being past it. With a goal of 100, going from 90 to 110
    // sends the event, while going from 110 to 120 does not, so later wins do not report it again.
    if (liveEvent && PointsBeforeGame() < liveEvent->PointsGoal && points >= liveEvent->PointsGoal)
        SendAnalyticsEvent("EVENT_WEEKLY_LIVE_CHALLENGE_COMPLETE");
}

void MpWeeklyLiveEventScreen::FillModeUi() {
    if (!liveEvent) return;
    // ShownEvent is empty only when liveEvent is null, which the line above has ruled out, so it
    // can be dereferenced without a check.
    const auto event = ShownEvent();
    FillEventHeader(*event);
    const QColor color = ColorUtils::ParseColor(liveEvent->Color);
    for (QQuickItem* item : {ProgressBarBackground.data(), PlayButtonBackground.data()})
        if (item) item->setProperty("eventColor", color);
    SetText(CurrencyLabel, std::to_string(currentMpProfile ? currentMpProfile->LiveCurrency : 0));
    UpdateProgress();
    UpdateFeaturedPlayerUi();
    LoadHeaderPicture();
}

// Needs a non-null liveEvent. The container is switched both ways because a reload can put a
// challenge in place of an event that is none, or the reverse.
void MpWeeklyLiveEventScreen::UpdateProgress() {
    if (!liveEvent->IsChallenge()) {
        SetVisible(ProgressContainer, false);
        return;
    }
    SetVisible(ProgressContainer, true);
    const int points = currentMpProfile ? currentMpProfile->WeeklyLiveEventPoints : 0;
    // The bar's function is called by name with the points, 0 and the goal. QML functions with
    // untyped parameters take QVariant, hence the wrapping; a renamed function would still compile
    // here.
    if (ProgressBar)
        QMetaObject::invokeMethod(ProgressBar, "updateBar", Q_ARG(QVariant, points), Q_ARG(QVariant, 0),
                                  Q_ARG(QVariant, liveEvent->PointsGoal));
    SetText(ProgressText, std::to_string(points) + "/" + std::to_string(liveEvent->PointsGoal));
    // Reaching the goal exactly is enough: 50 of 50 swaps the reward line for the achieved
    // message. FillModeUi passes the normal reward line to FillEventHeader first, so this step has
    // to stay after it.
    if (points >= liveEvent->PointsGoal) SetText(RewardLabel, liveEvent->GoalAchievedMessage);
}

void MpWeeklyLiveEventScreen::UpdateFeaturedPlayerUi() {
    if (!liveEvent) return;
    if (!liveEvent->FeaturedPlayerId.empty()) {
        // The server sends only an id; the name and number come from the packaged players. An id
        // not found there is treated as no featured player.
        const auto player =
            PackagedCollections().GetPlayerById(LiveOpsManager::GetInstance(), liveEvent->FeaturedPlayerId);
        if (player) {
            SetText(FeaturedPlayerName, player->Name);
            SetText(FeaturedPlayerNumber, std::to_string(player->JerseyNumber));
            SetText(FeaturedPlayerHint, GetString("mp_live_weekly_featured_hint"));
            SetVisible(FeaturedLimitedBadge, true);
            return;
        }
        // Forgotten for this screen only; the cache keeps what the server sent.
        liveEvent->FeaturedPlayerId.clear();
    }
    // Both outcomes write the same three labels and the badge, so nothing of a player shown
    // earlier is left behind.
    SetText(FeaturedPlayerName, GetString("mp_live_weekly_featured_title_none"));
    SetText(FeaturedPlayerNumber, "");
    SetText(FeaturedPlayerHint, GetString("mp_live_weekly_featured_hint_none"));
    SetVisible(FeaturedLimitedBadge, false);
}

void MpWeeklyLiveEventScreen::LoadHeaderPicture() {
    // The screen can be filled many times for one event; the picture is loaded again only when its
    // address has changed.
    if (!HeaderEventImage || liveEvent->HeaderImage.empty() || liveEvent->HeaderImage == shownPicture_)
        return;
    // Noted before the load starts, so a refill while the picture is still on its way does not ask
    // for it a second time.
    shownPicture_ = liveEvent->HeaderImage;
    const QPointer<MpWeeklyLiveEventScreen> self(this);
    const QString url = QString::fromStdString(liveEvent->HeaderImage);
    // The blurred copy waits for the sharp one: by then the picture is in the cache and need not
    // be downloaded twice.
    MpWeeklyLiveEventPopup::LoadEventPicture(this, HeaderEventImage, url, [self, url](bool loaded) {
        if (self && loaded && self->HeaderImageBlurry)
            Varnel::LoadSpriteIntoImage(self, self->HeaderImageBlurry, url, {});
    });
}

void MpWeeklyLiveEventScreen::OnShopClick() {
    try {
        // The name must match the one OnlineRoutes registers for the shop. An exception while
        // opening it is logged and goes no further.
        NavigateToScreen("MP/LiveEvents/MpLiveShop");
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void MpWeeklyLiveEventScreen::OnHelpClick() {
    auto args = std::make_shared<HelpArgs>("mp_weekly_live");
    args->isMp = true;
    NavigateToScreen("More/Help", args);
}

} // namespace xb

#pragma once
// The weekly live event the maker's server publishes: played as the daily
// one, with the event coins for its shop, a points goal and its progress bar
// for a challenge, the header picture and the featured event player.

#include "online/MpWeeklyLiveEvent.h"
#include "ui/online/MpLiveModeScreen.h"

#include <memory>

namespace xb {

class MpWeeklyLiveEventScreen : public MpLiveModeScreen {
    Q_OBJECT

public:
    static constexpr const char* LEADERBOARD_ID = "weeklyLiveEventPoints";
    // The energy shown without an event.
    static constexpr int DEFAULT_MAX_ENERGY = 5;

    explicit MpWeeklyLiveEventScreen(QQuickItem* root);

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_WEEKLY_LIVE_EVENT"; }
    void LoadEventInfo();
    void UpdateFeaturedPlayerUi();
    void OnShopClick();
    void OnHelpClick();

    std::shared_ptr<MpWeeklyLiveEvent> liveEvent;

    QPointer<QQuickItem> ProgressContainer;
    QPointer<QQuickItem> ProgressBarBackground;
    QPointer<QQuickItem> ProgressBar;
    QPointer<QQuickItem> ProgressText;
    QPointer<QQuickItem> HeaderEventImage;
    QPointer<QQuickItem> HeaderImageBlurry;
    QPointer<QQuickItem> CurrencyLabel;
    QPointer<QQuickItem> PlayButtonBackground;
    QPointer<QQuickItem> FeaturedPlayerNumber;
    QPointer<QQuickItem> FeaturedPlayerName;
    QPointer<QQuickItem> FeaturedPlayerHint;
    QPointer<QQuickItem> FeaturedLimitedBadge;

protected:
    std::optional<EventView> ShownEvent() const override;
    bool HasModeState() const override { return liveEvent != nullptr; }
    void TakeCachedState() override;
    bool IsModeStateValid() const override { return liveEvent && !liveEvent->IsFinished(); }
    void LogInvalidState() const override;
    void StartServerReload() override { LoadEventInfo(); }
    std::string LeaderboardId() const override { return LEADERBOARD_ID; }
    int MaxEnergy() const override { return liveEvent ? liveEvent->MaxEnergy : DEFAULT_MAX_ENERGY; }
    std::int64_t EndTimeMs() const override { return liveEvent ? liveEvent->EndDateTs * 1000 : 0; }
    std::int64_t ResetTimeMs() const override { return liveEvent ? liveEvent->NextResetTime : 0; }
    std::string CountdownKey() const override { return "mp_live_end_formatter"; }
    void SendPlayRequest(int side) override;
    void SendPlayEvents(const MpGameScore& score) override;
    void FillModeUi() override;

private:
    void UpdateProgress();
    void LoadHeaderPicture();

    std::string shownPicture_;
};

} // namespace xb

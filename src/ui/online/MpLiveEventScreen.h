#pragma once
// The daily live event of the title data: games against the server's
// opponents for event points, with a side to play for when the event has
// sides, and the event's leaderboard.

#include "online/LiveEvent.h"
#include "ui/online/MpLiveModeScreen.h"

#include <optional>

namespace xb {

class MpLiveEventScreen : public MpLiveModeScreen {
    Q_OBJECT

public:
    static constexpr const char* TOURNAMENT_LEADERBOARD_ID = "liveEventPoints";
    // The energy shown without an event.
    static constexpr int DEFAULT_MAX_ENERGY = 2;

    explicit MpLiveEventScreen(QQuickItem* root);

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_LIVE_EVENT"; }
    // Reloads the title data, then reads the event again.
    void LoadTournamentInfo();

    std::optional<LiveEvent> liveEvent;

protected:
    std::optional<EventView> ShownEvent() const override;
    bool HasModeState() const override { return liveEvent.has_value(); }
    void TakeCachedState() override;
    bool IsModeStateValid() const override { return liveEvent && !liveEvent->IsFinished(); }
    void StartServerReload() override { LoadTournamentInfo(); }
    std::string LeaderboardId() const override { return TOURNAMENT_LEADERBOARD_ID; }
    int MaxEnergy() const override { return liveEvent ? liveEvent->MaxEnergy : DEFAULT_MAX_ENERGY; }
    std::int64_t EndTimeMs() const override { return liveEvent ? liveEvent->endDateTs * 1000 : 0; }
    std::string CountdownKey() const override { return "mp_live_end_formatter"; }
    void SendPlayRequest(int side) override;
    void SendPlayEvents(const MpGameScore& score) override;
    void FillModeUi() override;
};

} // namespace xb

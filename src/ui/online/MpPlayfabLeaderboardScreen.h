#pragma once
// One online ranking, named by the screen's record: "world" from the hub, or
// a mode's own ranking from that mode's screen. A failed load says so and
// closes the screen.

#include "ui/online/MpRankingScreen.h"

namespace xb {

class MpPlayfabLeaderboardScreen : public MpRankingScreen {
    Q_OBJECT

public:
    static constexpr const char* ROAD_TRIP_LEADERBOARD_ID = "roadTripPoints";

    explicit MpPlayfabLeaderboardScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "EVENT_TOURNAMENT_LEADERBOARD"; }

    std::string leaderboardId = WORLD_LEADERBOARD_ID;

    QPointer<QQuickItem> ToolbarTitle;
};

} // namespace xb

#pragma once
// The ultimate team: the user's team plays the opponent the server keeps for
// it, each game taking health off that opponent, for ultimate-team points.
// A game needs energy and then an opponent with health left; until the
// server has named an opponent there is nothing to play.

#include "online/MpUltimateTeam.h"
#include "ui/online/MpModeScreen.h"

#include <functional>
#include <memory>

namespace xb {

class MpUltimateTeamScreen : public MpModeScreen {
    Q_OBJECT

public:
    static constexpr const char* LEADERBOARD_ID = "ultimateTeamPoints";

    explicit MpUltimateTeamScreen(QQuickItem* root);

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_ULTIMATE_TEAM"; }
    // Asks the server for the team, never the cache; `done` runs once it answered.
    void LoadUltimateTeamInfo(std::function<void()> done = {});

    std::shared_ptr<MpUltimateTeam> ultimateTeam;

    QPointer<QQuickItem> OpponentBackground;
    QPointer<QQuickItem> OpponentLogo;
    QPointer<QQuickItem> OpponentName;
    QPointer<QQuickItem> HealthBar;
    QPointer<QQuickItem> HealthLabel;
    QPointer<QQuickItem> PointsLabel;
    QPointer<QQuickItem> PlayButton;
    QPointer<QQuickItem> ResultLayout;
    QPointer<QQuickItem> ResultTeamLogo;
    QPointer<QQuickItem> ResultPointsLabel;

protected:
    // The screen opens without a cached team: the first load brings one.
    bool HasModeState() const override { return true; }
    void TakeCachedState() override;
    // The account first, then the team.
    void StartServerReload() override;
    bool ReloadsAccountAtOpening() const override { return false; }
    std::string LeaderboardId() const override { return LEADERBOARD_ID; }
    int ModeEnergy() const override;
    int MaxEnergy() const override { return 0; }
    std::string EnergyText() const override;
    std::int64_t EndTimeMs() const override { return 0; }
    std::string CountdownKey() const override { return {}; }
    std::optional<int> FirstModifier() const override { return std::nullopt; }
    void ChooseBeforePlay(std::function<void(int side)> play) override;
    void SendPlayRequest(int side) override;
    std::string TravelTitle() const override;
    void DisplayResultLayout(const MpGameScore& score) override;
    void AfterResult(std::function<void()> done) override;
    void SendPlayEvents(const MpGameScore& score) override;
    void FillModeUi() override;

private:
    void FillOpponent(const MpPellumTeam& opponent);
    void FillHealth(int remaining, int total);

    int pointsEarned_ = 0;
    int loadGeneration_ = 0;
};

} // namespace xb

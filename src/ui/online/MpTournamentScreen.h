#pragma once
// The franchise tournament: every game the server plays for the user earns
// points for the user and the user's franchise. The screen shows the
// franchises' standings, the points of each game in a popup, and the end of
// the last tournament on request. Only an account with a franchise enters.

#include "online/MpTournament.h"
#include "ui/online/MpModeScreen.h"

#include <memory>
#include <vector>

class QQmlComponent;

namespace xb {

class FranchiseCell;
class GamePopup;

class MpTournamentScreen : public MpModeScreen {
    Q_OBJECT

public:
    static constexpr int TOURNAMENT_MAX_ENERGY = 2;
    static constexpr const char* TOURNAMENT_LEADERBOARD_ID = "brilmontContest";

    explicit MpTournamentScreen(QQuickItem* root);

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_TOURNAMENT"; }
    void LoadTournamentInfo();
    void DisplayFranchises();
    void OnFranchiseClick();
    void OnFranchiseClick(const MpFranchise& franchise);
    void OnHistoryClick();
    void ShowEventEndPopup(const std::string& title, const std::string& message,
                           const std::string& notificationId);
    void OnRewardsHelpClick();
    // The franchise cells listed under the container, in their order.
    const std::vector<FranchiseCell*>& ListedCells() const { return listedCells_; }

    std::shared_ptr<MpTournament> currentTournament;

    QPointer<QQuickItem> FranchiseContainer;
    QPointer<QQmlComponent> FranchiseCellTemplate;
    QPointer<QQuickItem> HistoryButton;
    QPointer<QQuickItem> EventEndTitle;
    QPointer<QQuickItem> EventEndMessage;
    QPointer<QQuickItem> ResultFranchiseName;
    QPointer<QQuickItem> ResultPoints;
    FranchiseCell* OwnFranchiseCell = nullptr;
    GamePopup* EventEndPopup = nullptr;
    GamePopup* ResultPopup = nullptr;

protected:
    bool CanOpen() override;
    bool HasModeState() const override { return currentTournament != nullptr; }
    void TakeCachedState() override;
    void StartServerReload() override { LoadTournamentInfo(); }
    bool ReloadsAccountAtOpening() const override { return false; }
    std::string LeaderboardId() const override { return TOURNAMENT_LEADERBOARD_ID; }
    int ModeEnergy() const override { return currentMpProfile ? currentMpProfile->tournamentEnergy : 0; }
    int MaxEnergy() const override { return TOURNAMENT_MAX_ENERGY; }
    std::int64_t EndTimeMs() const override { return currentTournament ? currentTournament->endDate : 0; }
    std::int64_t ResetTimeMs() const override {
        return currentTournament ? currentTournament->NextResetTime : 0;
    }
    std::string CountdownKey() const override { return "tournament_end_label_formatter"; }
    std::optional<int> FirstModifier() const override;
    void SendPlayRequest(int side) override;
    std::string TravelTitle() const override { return GetString("tournament_title"); }
    void BeforeScoreScreen(const MpGameScore& score) override;
    void AfterResult(std::function<void()> done) override;
    void SendPlayEvents(const MpGameScore& score) override;
    void FillModeUi() override;

private:
    void UpdateStandings();

    std::vector<FranchiseCell*> listedCells_;
    // Once the screen found no tournament, its standings stay hidden.
    bool standingsHidden_ = false;
};

} // namespace xb

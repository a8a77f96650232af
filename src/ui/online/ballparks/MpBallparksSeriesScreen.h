#pragma once
// Ballpark battles: the user's own ballpark as the maker's server keeps it,
// with its three buildings upgraded with gold on a build timer, the attack
// under way, the ballparks to attack and the game of a ready attack. The
// server decides every value; the screen shows its last good record, which
// the cache keeps for the next opening, and reads the ballpark again after
// each game. A first visit creates the ballpark, named after the user's
// stadium, once the server has said there is none.

#include "online/MpBallpark.h"
#include "ui/online/MpModeScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class MpBallparkBuildingCell;
class MpBallparkOpponentsPopup;
class MpBallparkUpgradeSheet;

class MpBallparksSeriesScreen : public MpModeScreen {
    Q_OBJECT

public:
    explicit MpBallparksSeriesScreen(QQuickItem* root);

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_BALLPARKS"; }
    void OnFrame() override;

    // Asks the server for the ballpark; `done` runs once the answer is shown.
    void LoadBallparkInfo(bool forceShowLoading, std::function<void()> done = {});
    void OnUpgradeClick(int buildingId);
    void OnValidateUpgradeClick(int buildingId);
    void OnShowOpponentsClick();
    void OnOpponentSelected(const MpBallpark& opponent);

    // The attack line: none without an attack, its countdown until it is ready.
    std::string AttackText(const MpBallpark& ballpark) const;

    std::shared_ptr<const MpBallpark> ballpark;

    QPointer<QQuickItem> NameLabel;
    QPointer<QQuickItem> TierLabel;
    QPointer<QQuickItem> LevelLabel;
    QPointer<QQuickItem> GoldLabel;
    QPointer<QQuickItem> AttackLabel;
    std::vector<MpBallparkBuildingCell*> BuildingCells;
    MpBallparkUpgradeSheet* UpgradeSheet = nullptr;
    MpBallparkOpponentsPopup* OpponentsPopup = nullptr;

protected:
    // A first visit has no ballpark yet: the load creates it.
    bool HasModeState() const override { return true; }
    void TakeCachedState() override;
    void StartServerReload() override { LoadBallparkInfo(false); }
    bool ReloadsAccountAtOpening() const override { return false; }
    std::string LeaderboardId() const override { return {}; }
    int ModeEnergy() const override { return 0; }
    int MaxEnergy() const override { return 0; }
    std::int64_t EndTimeMs() const override { return 0; }
    std::string CountdownKey() const override { return {}; }
    std::optional<int> FirstModifier() const override { return std::nullopt; }
    void SendPlayRequest(int side) override;
    std::string TravelTitle() const override { return travelTitle_; }
    void AfterResult(std::function<void()> done) override;
    void SendPlayEvents(const MpGameScore& score) override;
    void FillModeUi() override;

private:
    void CreateBallpark();
    void ShowBallpark(std::shared_ptr<const MpBallpark> shown);
    // The sheet of a building, its confirm action prepared against the shown ballpark.
    void ShowUpgradeSheet(int buildingId);
    int LevelOf(int buildingId) const;
    // Ends a request that failed: logged, the ballpark error said, the layer gone.
    void OnRequestFailed(const std::string& why);
    void FailOpening();

    std::string travelTitle_;
    // Counts the ballparks shown, so that a load's answer does not replace a newer one.
    int shownCount_ = 0;
};

} // namespace xb

#pragma once
// The tower: one server-played game a floor, each floor an opponent team.
// Tower energy pays for the games; every few floors the server asks for a
// bonus choice, paid in tower money, which must be made before the next
// game. The screen shows the floor's opponent, the user's floor, energy and
// money, the time left and the bonus prices; it opens on the cached tower
// and shows a loading layer until the server's first answer.

#include "online/MpTower.h"
#include "ui/online/MpModeScreen.h"

#include <array>
#include <memory>

namespace xb {

class GamePopup;

class MpTowerScreen : public MpModeScreen {
    Q_OBJECT

public:
    static constexpr const char* TOWER_LEADERBOARD_ID = "towerPoints";
    static constexpr int BONUS_CHOICES = 3;

    explicit MpTowerScreen(QQuickItem* root);

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_TOWER"; }
    void LoadTowerInfo();
    void OnDecisionClick(int index);
    void DisplayBonusLayout(const MpTowerBonusResponse& reply);
    void HideBonusLayout();
    void OnRewardsHelpClick();
    void OnMoneyClick();
    void HideMoneyLayout();

    std::shared_ptr<MpTower> currentTower;

    QPointer<QQuickItem> LevelLabel;
    QPointer<QQuickItem> MoneyLabel;
    QPointer<QQuickItem> HelpLabel;
    QPointer<QQuickItem> TeamNameLabel;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> CityBackground;
    QPointer<QQuickItem> CityGradient;
    QPointer<QQuickItem> FloorBadge;
    QPointer<QQuickItem> TeamBand;
    QPointer<QQuickItem> MoneyPanelAmount;
    QPointer<QQuickItem> BonusPanelText;
    std::array<QPointer<QQuickItem>, BONUS_CHOICES> PriceLabels;
    GamePopup* BonusSheet = nullptr;
    GamePopup* MoneyPanel = nullptr;
    GamePopup* BonusPanel = nullptr;

protected:
    bool HasModeState() const override { return currentTower != nullptr; }
    void TakeCachedState() override;
    bool NeedsCachedState() const override { return false; }
    void StartServerReload() override { LoadTowerInfo(); }
    bool ReloadsAccountAtOpening() const override { return false; }
    std::string LeaderboardId() const override { return TOWER_LEADERBOARD_ID; }
    int ModeEnergy() const override { return currentMpProfile ? currentMpProfile->towerEnergy : 0; }
    int MaxEnergy() const override { return 0; }
    std::int64_t EndTimeMs() const override { return currentTower ? currentTower->EndTowerModeTs : 0; }
    std::string CountdownKey() const override { return "tower_end_label_formatter"; }
    std::optional<int> FirstModifier() const override { return std::nullopt; }
    std::string EnergyText() const override;
    bool TakesPlayTap() override;
    void SendPlayRequest(int side) override;
    std::string TravelTitle() const override;
    bool PlaysWinSound() const override { return false; }
    bool FadesActionsIn() const override { return false; }
    void AfterResult(std::function<void()> done) override;
    void SendPlayEvents(const MpGameScore& score) override;
    void FillModeUi() override;

private:
    void FillLevelView(const MpTower& tower);
    void FillPrices();
    void OnDecisionReply(std::shared_ptr<MpTowerBonusResponse> reply);
    void OnDecisionFailed(const std::string& why);
    // Raises the loading layer of a tower not yet known, once.
    void ShowTowerLoading();
    void HideTowerLoading();

    bool towerLoadingShown_ = false;
};

} // namespace xb

#pragma once
// The ballpark's hub: name, money and size, the last game's crowd and
// earnings, the shops, the events and the retired numbers, each with the
// buttons to their screens, and the sheets of the next extension, an extra
// shop spot and the rename.

#include "ui/stadium/StadiumBaseScreen.h"

#include <QColor>
#include <QPointF>
#include <array>
#include <memory>

namespace xb {

class GenericStringPickerPopup;
class StadiumRenameDialog;
class StadiumShop;
class GameBottomSheet;

class StadiumMainScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr float ALPHA_DISABLED = 0.7f;
    static constexpr int STARS = 5;
    static constexpr int ACHIEVEMENT_EXTENSION = 27;
    static constexpr int ACHIEVEMENT_BEST_BALLPARK = 32;
    static constexpr int TOURIST_TOAST_MS = 3000;

    explicit StadiumMainScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STADIUM_MAIN"; }

    void UpdateUi();
    void UpdateHeaderUi();
    void UpdateBonusUi();
    void UnlockAchievements();
    void UpdateAttendanceUi();
    void UpdateShopsUi();
    void UpdateEventsUi();
    void UpdateRetiredNumbersUi();
    void OnShopBuilt(const StadiumShop& shop);
    void OnUpgradeClick();
    void OnValidateUpgradeClick();
    void OnReportClick() { NavigateToScreen("Stadium/StadiumReportScreen"); }
    void OnAddShopClick();
    void OnSeeShopsClick();
    void OnAddDecorationClick();
    void OnUnlockShopSpotClick();
    void OnValidateUnlockShopSpotClick();
    void OnAddEventClick();
    void OnSeeRetiredPlayersClick();
    void OnRetirePlayerClick();
    void OnSouvenirsClick();
    void OnExpeditionsClick();
    // The sheet already holds the stadium.
    void OnRenameClick() {}

    QPointer<QQuickItem> StadiumName;
    QPointer<QQuickItem> MoneyCellLabel;
    std::array<QPointer<QQuickItem>, STARS> LevelStars;
    QPointer<QQuickItem> ToolbarBackground;
    QColor ToolbarBaseBackgroundColor;
    float ToolbarScrollThreshold = 0.15f;
    QPointer<QQuickItem> UpgradeButton;
    GameBottomSheet* UpgradeDialog = nullptr;
    QPointer<QQuickItem> UpgradeValidateButton;
    QPointer<QQuickItem> UpgradeValidateLabel;
    QPointer<QQuickItem> AttendanceLabel;
    QPointer<QQuickItem> LastGameMoneyLabel;
    QPointer<QQuickItem> ShopSubtitle;
    QPointer<QQuickItem> UnlockSpotButton;
    GameBottomSheet* UnlockSpotSheet = nullptr;
    QPointer<QQuickItem> UnlockSpotHint;
    QPointer<QQuickItem> UnlockSpotValidateButton;
    QPointer<QQuickItem> AddShopButton;
    QPointer<QQuickItem> EventsHint;
    QPointer<QQuickItem> AddEventButton;
    QPointer<QQuickItem> RetiredNumbersSubtitle;
    GenericStringPickerPopup* RetirePlayerPicker = nullptr;
    StadiumRenameDialog* RenameDialog = nullptr;
    QPointer<QQuickItem> TouristToast;
    QPointer<QQuickItem> TouristToastLabel;

    QColor toolbarScrolledBackgroundColor;

public slots:
    // y = 1 at the top of the content.
    void OnScrollValueChanged(QPointF scroll);

private:
    void ShowTouristToast(const std::string& text);
    int touristToastGeneration = 0;
};

} // namespace xb

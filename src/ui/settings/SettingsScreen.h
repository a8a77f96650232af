#pragma once
// "More/Settings": the app settings shared by every save, three options of the
// current season, and the tools: promo codes, names import, default portraits,
// the bug report and the danger-zone restores. Toggles are written by the
// screen's back button (the device back key drops them), except the online
// notifications and auto-balance switches, which are written at once.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

namespace xb {

class ConfirmPopup;
class ImportNamesDialog;
class PromoCodesDialog;
struct GameSettings;

class SettingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int BUG_REPORT_WAIT_MS = 1500;
    // Enough of the stack to place a failure without filling the screen.
    static constexpr std::size_t BUG_REPORT_TRACE_FRAMES = 8;
    static constexpr int RESTORE_WAIT_MS = 1200;
    static constexpr const char* BUG_REPORT_FILE = "debug.vkn";

    explicit SettingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SETTINGS"; }
    // The device back key leaves without writing; the toolbar's back button writes.
    void OnFrame() override;
    void OnBackPressed() override { OnBackClick(); }

    void InitUi();
    void OnBackClick();
    void OnToggleSettingsClick(QQuickItem* toggle);
    void OnInjuriesToggleClick();
    void OnMpNotificationClick();
    void OnToggleAutoBalanceClick();
    void OnConfirmAvatarsClick();
    void OnSendBugReportClick();
    void OnHiddenExportExceptionsClick();
    void OnDangerRestoreBackupClick();
    void OnDangerSoftRestoreBackupClick();
    void OnExportGameSaveClick();

    QPointer<QQuickItem> DailyNotificationsToggle;
    QPointer<QQuickItem> MpNotificationsToggle;
    QPointer<QQuickItem> SlowGameToggle;
    QPointer<QQuickItem> PlayByPlayToggle;
    QPointer<QQuickItem> InjuriesToggle;
    QPointer<QQuickItem> HardInjuriesLayout;
    QPointer<QQuickItem> HardInjuriesToggle;
    QPointer<QQuickItem> PostLeaderboardsToggle;
    QPointer<QQuickItem> FieldViewToggle;
    QPointer<QQuickItem> SoundToggle;
    QPointer<QQuickItem> DarkModeToggle;
    QPointer<QQuickItem> AutoBalanceToggle;
    QPointer<QQuickItem> ExportSaveButton;
    QPointer<QQuickItem> ExportErrorsButton;
    ConfirmPopup* ConfirmAvatarsPopup = nullptr;
    ConfirmPopup* ConfirmBugReportPopup = nullptr;
    ConfirmPopup* ConfirmRestorePopup = nullptr;
    ConfirmPopup* ConfirmSoftRestorePopup = nullptr;
    ::xb::PromoCodesDialog* PromoCodesDialog = nullptr;
    ::xb::ImportNamesDialog* ImportNamesDialog = nullptr;
    std::shared_ptr<::xb::GameSettings> GameSettings;

private:
    static bool IsOn(const QQuickItem* toggle);
    static void SetOn(QQuickItem* toggle, bool on);
    void ConnectToggleRow(const char* rowName, QPointer<QQuickItem>& toggle,
                          void (SettingsScreen::*after)() = nullptr);
    // Asks first; on yes, waits, then runs `restore` inside the error guard.
    void ConfirmThenRestore(ConfirmPopup* popup, const char* eventName, std::function<void()> restore);
    void SendBugReport();
};

} // namespace xb

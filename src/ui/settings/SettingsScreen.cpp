/*
 * Shows the settings as switches and runs the save, report and restore tools of the same screen.
 * InitUi copies the stored values into the toggles, most taps change a toggle alone, and
 * OnBackClick writes them back and saves; the Mp notification and auto-balance rows are stored at
 * the tap instead. Restores, bug reports and default avatars ask through a confirm popup first.
 * Work that goes on after an answer, an upload or a delay holds a QPointer to the screen and
 * checks it, since the screen can be gone by then.
 */
#include "ui/settings/SettingsScreen.h"

#include "model/ExceptionHandler.h"
#include "model/Logger.h"
#include "model/SeasonConfig.h"
#include "model/StackTrace.h"
#include "online/GameBackendService.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/GameSave.h"
#include "state/BugReport.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/NotificationSwitches.h"
#include "store/DataSaver.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/UiTasks.h"
#include "ui/settings/ImportNamesDialog.h"
#include "ui/settings/PromoCodesDialog.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <fstream>

namespace xb {
namespace {

// Owned by its layout item, as every nested component is.
ConfirmPopup* MakeConfirmPopup(QObject* item) {
    // A missing object or one that is no QQuickItem gives null here, and the handlers test the
    // popup before use.
    auto* root = qobject_cast<QQuickItem*>(item);
    return root ? new ConfirmPopup(root, root) : nullptr;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The flush is what makes late errors visible: buffered bytes can fail after << has returned.
    // A file that did not open fails the same test, since the stream is already in a failed state.
    if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

} // namespace

SettingsScreen::SettingsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    ConnectToggleRow("DailyNotificationsRow", DailyNotificationsToggle);
    // Bound by hand instead of through ConnectToggleRow, because its handler flips the switch
    // itself and stores the result at once.
    BindWidget(MpNotificationsToggle, "MpNotificationsToggle");
    ConnectClick("MpNotificationsRow", [this] { OnMpNotificationClick(); });
    ConnectToggleRow("SlowGameRow", SlowGameToggle);
    ConnectToggleRow("PlayByPlayRow", PlayByPlayToggle);
    ConnectToggleRow("InjuriesRow", InjuriesToggle, &SettingsScreen::OnInjuriesToggleClick);
    BindWidget(HardInjuriesLayout, "HardInjuriesLayout");
    ConnectToggleRow("HardInjuriesRow", HardInjuriesToggle);
    ConnectToggleRow("PostLeaderboardsRow", PostLeaderboardsToggle);
    ConnectToggleRow("FieldViewRow", FieldViewToggle);
    ConnectToggleRow("SoundRow", SoundToggle);
    ConnectToggleRow("DarkModeRow", DarkModeToggle);
    ConnectToggleRow("AutoBalanceRow", AutoBalanceToggle, &SettingsScreen::OnToggleAutoBalanceClick);
    BindWidget(ExportSaveButton, "ExportSaveButton");
    BindWidget(ExportErrorsButton, "ExportErrorsButton");

    ConfirmAvatarsPopup = MakeConfirmPopup(FindObject("ConfirmAvatarsPopup"));
    ConfirmBugReportPopup = MakeConfirmPopup(FindObject("ConfirmBugReportPopup"));
    ConfirmRestorePopup = MakeConfirmPopup(FindObject("ConfirmRestorePopup"));
    ConfirmSoftRestorePopup = MakeConfirmPopup(FindObject("ConfirmSoftRestorePopup"));
    // The type is written with ::xb:: because the member of the same name hides it inside the
    // class.
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("PromoCodesDialog")))
        PromoCodesDialog = new ::xb::PromoCodesDialog(sheet, sheet);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("ImportNamesDialog"))) {
        ImportNamesDialog = new ::xb::ImportNamesDialog(sheet, sheet);
        ImportNamesDialog->ParentScreen = this;
    }

    ConnectClick("PromoCodesButton", [this] {
        if (PromoCodesDialog) PromoCodesDialog->Show();
    });
    ConnectClick("ImportNamesButton", [this] {
        if (ImportNamesDialog) ImportNamesDialog->Show();
    });
    ConnectClick("DefaultAvatarsButton", [this] { OnConfirmAvatarsClick(); });
    ConnectClick("BugReportButton", [this] { OnSendBugReportClick(); });
    ConnectClick("ExportSaveButton", [this] { OnExportGameSaveClick(); });
    ConnectClick("ExportErrorsButton", [this] { OnHiddenExportExceptionsClick(); });
    ConnectClick("RestoreBackupButton", [this] { OnDangerRestoreBackupClick(); });
    ConnectClick("SoftRestoreBackupButton", [this] { OnDangerSoftRestoreBackupClick(); });
}

// Derives the toggle's name by cutting the last three characters: "SlowGameRow" becomes "SlowGame"
// and then "SlowGameToggle". Row names must therefore end in "Row" and have a toggle named to
// match. The optional handler runs after the flip, so it reads the new state.
void SettingsScreen::ConnectToggleRow(const char* rowName, QPointer<QQuickItem>& toggle,
                                      void (SettingsScreen::*after)()) {
    const std::string name(rowName);
    const std::string toggleName = name.substr(0, name.size() - 3) + "Toggle";
    BindWidget(toggle, toggleName.c_str());
    // The address of the field is captured, not the item, so a tap reads the current pointer,
    // which QPointer sets to null if the item is destroyed. The reference passed in must be a
    // member of the screen, or it would dangle.
    QPointer<QQuickItem>* field = &toggle;
    ConnectClick(rowName, [this, field, after] {
        OnToggleSettingsClick(*field);
        if (after) (this->*after)();
    });
}

// A missing toggle counts as off, so a layout without a switch makes OnBackClick store false for
// it.
bool SettingsScreen::IsOn(const QQuickItem* toggle) {
    return toggle && toggle->property("checked").toBool();
}

void SettingsScreen::SetOn(QQuickItem* toggle, bool on) {
    if (toggle) toggle->setProperty("checked", on);
}

void SettingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    try {
        AbstractPlayerScreen::OnNavigateTo(args, fromBack);
        // Coming back, the arguments can be the pick made in ModsScreen::OnEnableModClick; on a
        // forward visit they can carry a promo code to put in the sheet. Arguments of another type
        // cast to null and are passed over.
        if (fromBack) {
            if (const auto pick = std::dynamic_pointer_cast<ModSelectionArgs>(args);
                pick && ImportNamesDialog)
                ImportNamesDialog->OnOnlineModPicked(pick->ModId);
        } else if (const auto settings = std::dynamic_pointer_cast<SettingsArgs>(args);
                   settings && PromoCodesDialog) {
            PromoCodesDialog->ShowWithCode(settings->PromoCode);
        }
        InitUi();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void SettingsScreen::OnFrame() {
    if (!ScreenManager || !ScreenManager->TakeBackKeyPress()) return;
    if (ScreenManager->CanGoBack()) Finish(true);
}

void SettingsScreen::InitUi() {
    try {
        GameSettings = GetGameSettings();
        if (!GameSettings) return;
        SetOn(DailyNotificationsToggle, GameSettings->HasEnabledDailyBonusNotifications);
        SetOn(SlowGameToggle, GameSettings->HasEnabledSlowGames);
        SetOn(PlayByPlayToggle, GameSettings->HasPlayByPlayEnabled);
        if (season) {
            SetOn(InjuriesToggle, season->AreInjuriesEnabled);
            SetOn(HardInjuriesToggle, season->SeasonConfig && season->SeasonConfig->AreHardInjuriesEnabled);
        }
        SetOn(PostLeaderboardsToggle, GameSettings->HasEnabledLeaderboards);
        SetOn(FieldViewToggle, GameSettings->UsesGameFieldView);
        SetOn(SoundToggle, GameSettings->HasSoundEnabled);
        SetOn(DarkModeToggle, GameSettings->IsDarkModeEnabled);
        SetOn(MpNotificationsToggle, GameSettings->HasMpNotifications);
        // The switch shows what the season plays with, so that a first tap never turns it the wrong way.
        if (const auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season))
            SetOn(AutoBalanceToggle, baseball->IsUsingAutoBalanceV3);
        // The developers' tools show only in a build that writes its log.
        SetVisible(ExportSaveButton, Logger::CanLog() && DataContainer::Instance().DataSaver &&
                                         !DataContainer::Instance().DataSaver->GetCurrentGameId().empty());
        SetVisible(ExportErrorsButton, Logger::CanLog());
        // This reads the injuries switch, so it has to follow the SetOn calls above.
        SetVisible(HardInjuriesLayout, IsOn(InjuriesToggle));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// Writes the toggles back to the settings and the season, then leaves. A standard exception is
// logged and Finish still runs, so such an error does not keep the player on the screen. The Mp
// switch is absent here because its own tap stores it.
void SettingsScreen::OnBackClick() {
    try {
        if (GameSettings) {
            NotificationSwitches::SetDailyBonusNotifications(*GameSettings, IsOn(DailyNotificationsToggle));
            GameSettings->HasEnabledSlowGames = IsOn(SlowGameToggle);
            GameSettings->HasEnabledLeaderboards = IsOn(PostLeaderboardsToggle);
            GameSettings->UsesGameFieldView = IsOn(FieldViewToggle);
            GameSettings->HasSoundEnabled = IsOn(SoundToggle);
            GameSettings->HasPlayByPlayEnabled = IsOn(PlayByPlayToggle);
            GameSettings->IsDarkModeEnabled = IsOn(DarkModeToggle);
        }
        if (season) {
            season->AreInjuriesEnabled = IsOn(InjuriesToggle);
            // Hard injuries count only together with injuries: with the first switch off and the
            // second still on behind its hidden row, false is stored.
            if (season->SeasonConfig)
                season->SeasonConfig->AreHardInjuriesEnabled =
                    IsOn(InjuriesToggle) && IsOn(HardInjuriesToggle);
            SaveSeason(false);
        }
        if (GameSettings) SaveGameSettings(GameSettings);
        // Runs after the new sound flag has been saved; the main music starts when
        // LoadSoundSettings returns true.
        if (FxManager* fx = FxManager::Instance(); fx && fx->LoadSoundSettings())
            fx->PlayMusic(FxManager::MAIN, true);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    Finish(true);
}

void SettingsScreen::OnToggleSettingsClick(QQuickItem* toggle) {
    SetOn(toggle, !IsOn(toggle));
}

// Runs as the extra step of the injuries row, after the flip, so the hard-injuries row appears or
// goes with the new state.
void SettingsScreen::OnInjuriesToggleClick() {
    SetVisible(HardInjuriesLayout, IsOn(InjuriesToggle));
}

void SettingsScreen::OnMpNotificationClick() {
    OnToggleSettingsClick(MpNotificationsToggle);
    if (!GameSettings || !DataContainer::Instance().DataSaver) return;
    try {
        NotificationSwitches::SetMpNotifications(*GameSettings, *DataContainer::Instance().DataSaver,
                                                 IsOn(MpNotificationsToggle));
        SaveGameSettings(GameSettings);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void SettingsScreen::OnToggleAutoBalanceClick() {
    const auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!baseball) return;
    // Written to the season and saved at the tap, not in OnBackClick. A season of another type, or
    // none, has already cast to null above and leaves nothing to store.
    baseball->IsUsingAutoBalanceV3 = IsOn(AutoBalanceToggle);
    SaveSeasonThen();
}

void SettingsScreen::OnConfirmAvatarsClick() {
    if (!ConfirmAvatarsPopup) return;
    const QPointer<SettingsScreen> self(this);
    ConfirmAvatarsPopup->ShowForAnswer().then(this, [self](bool yes) {
        if (!self || !yes || !self->season) return;
        DataContainer& hub = DataContainer::Instance();
        for (const auto& team : self->season->GetListTeams()) {
            if (!team) continue;
            for (const auto& player : team->GetListAllPlayers()) {
                if (!player) continue;
                // Existing avatars are kept: a default is given only where the stored one is
                // missing or empty.
                const auto avatar = hub.GetPlayerAvatar(player->Id);
                if (!avatar || avatar->empty())
                    AbstractScreen::SetDefaultAvatarToPlayer(*player, player->IsFemale(), false);
            }
        }
        hub.SavePlayerAvatars();
        self->ToastWithTranslation("settings_avatars_default_success");
        self->SendEvent("EVENT_MORE_GENERATE_AVATARS");
    });
}

void SettingsScreen::OnSendBugReportClick() {
    if (!ConfirmBugReportPopup) return;
    const QPointer<SettingsScreen> self(this);
    ConfirmBugReportPopup->ShowForAnswer().then(this, [self](bool yes) {
        if (self && yes) self->SendBugReport();
    });
}

void SettingsScreen::SendBugReport() {
    ToastWithTranslation("settings_bug_report_preparing");
    std::string report;
    try {
        const auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season);
        // Profile and season are both needed for the GameSave; the throw joins the catch below, so
        // a missing career is reported like a failed write and nothing is uploaded.
        if (!playerProfile || !baseball) throw std::runtime_error("No career to report");
        report = BugReport::BuildFile(std::make_shared<GameSave>(playerProfile, baseball));
        // The stored interrupted game stays: the report only reads the career.
        WriteFile(UiEnvironment::Instance().DetermineSavePath("BugReports") / BUG_REPORT_FILE, report);
    } catch (const std::exception& e) {
        const std::string trace = StackTraceHere(BUG_REPORT_TRACE_FRAMES);
        Logger::LogException(e);
        Logger::LogError(trace);
        Toast(GetString("settings_bug_report_error", {std::string(e.what()), trace}));
        return;
    }
    const QPointer<SettingsScreen> self(this);
    // The message tells the studio the report was sent, so it waits for the upload.
    PlayfabService::GetInstance().UploadFile(report, [self](bool uploaded) {
        if (!self) return;
        if (!uploaded) {
            self->ToastWithTranslation("settings_bug_report_not_sent");
            return;
        }
        // The share sheet opens after a delay, and the screen is tested a second time because it
        // can be closed while the timer runs.
        UiTasks::Delay(self, BUG_REPORT_WAIT_MS, [self] {
            if (!self) return;
            const std::string message = self->GetString(
                "settings_bug_report_message",
                {GameBackendService::GetGamerTag(), QSysInfo::prettyProductName().toStdString(),
                 QCoreApplication::applicationVersion().toStdString()});
            OsTaskHelper::ShareText(self->GetString("send_bug_report_title"), message);
        });
    });
}

void SettingsScreen::OnHiddenExportExceptionsClick() {
    std::string text = "Hi Velkorn! Here are some exceptions: \n";
    // Each entry goes behind three dashes and ends its line, so "A" and "B" add "---A" and "---B"
    // under the greeting.
    for (const std::string& entry : ExceptionHandler::ListLastExceptions())
        text += "---" + entry + "\n";
    OsTaskHelper::ShareText(GetString("send_bug_report_title"), text);
}

// Shared course of both restores: confirm, toast, wait, restore, restart, show the game scene. The
// restore callback reports failure by throwing, which skips the restart and the scene change and
// shows the error toast. eventName is kept as a bare pointer until the delay ends, so pass a
// string literal.
void SettingsScreen::ConfirmThenRestore(ConfirmPopup* popup, const char* eventName,
                                        std::function<void()> restore) {
    if (!popup) return;
    const QPointer<SettingsScreen> self(this);
    popup->ShowForAnswer().then(this, [self, eventName, restore = std::move(restore)](bool yes) {
        if (!self || !yes) return;
        self->ToastWithTranslation("danger_zone_restore_save_loading");
        UiTasks::Delay(self, RESTORE_WAIT_MS, [self, eventName, restore] {
            if (!self) return;
            try {
                self->SendEvent(eventName);
                restore();
                // The data container restarts only after the restore has returned, and the scene
                // is shown last so that it opens on the restarted game.
                DataContainer::Instance().RestartGame();
                ScreenManager::DisplayScene("GameScene");
            } catch (const std::exception& e) {
                Logger::LogException(e);
                self->ToastWithTranslation("danger_zone_error");
            }
        });
    });
}

void SettingsScreen::OnDangerRestoreBackupClick() {
    ConfirmThenRestore(ConfirmRestorePopup, "EVENT_DANGER_ZONE_RESTORE", [] {
        const auto& saver = DataContainer::Instance().DataSaver;
        if (!saver) throw std::runtime_error("No save store");
        saver->RestoreSaveFolder();
    });
}

void SettingsScreen::OnDangerSoftRestoreBackupClick() {
    ConfirmThenRestore(ConfirmSoftRestorePopup, "EVENT_DANGER_ZONE_RESTORE_SOFT", [] {
        // TrySoftRestoreSeason is called on the concrete DataSaver, so a store of another class
        // gives null and ends in the error toast.
        auto* saver = dynamic_cast<DataSaver*>(DataContainer::Instance().DataSaver.get());
        if (!saver) throw std::runtime_error("The save store cannot restore a season");
        saver->TrySoftRestoreSeason();
    });
}

void SettingsScreen::OnExportGameSaveClick() {
    const auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season);
    // Export is refused during a game, and also without a profile, baseball season or team, all of
    // which the code below reads.
    if (HasGameInProgress() || !playerProfile || !baseball || !coachTeam) {
        ToastWithTranslation("settings_export_save_error");
        return;
    }
    try {
        // Team "T7" on day 12 gives "T7_day12.vkn". A second export for that team on the same day
        // overwrites the first, since WriteFile truncates.
        const auto file = UiEnvironment::Instance().DetermineSavePath("Bck") /
                          (coachTeam->Id + "_day" + std::to_string(baseball->CurrentDay) + ".vkn");
        WriteFile(file, BugReport::BuildFile(std::make_shared<GameSave>(playerProfile, baseball)));
        Toast(GetString("settings_export_save_done", file.string()));
    } catch (const std::exception& e) {
        Logger::LogException(e);
        ToastWithTranslation("settings_export_save_error");
    }
}

} // namespace xb

import QtQuick
import XB.Ui

// The settings: switches grouped by what they change, the tools, and the
// danger zone last, each restore behind its own question.
ScreenLayout {
    id: screen

    component Group: Card {
        default property alias rows: groupColumn.data
        width: parent.width
        height: groupColumn.implicitHeight + 2 * Theme.spacingXs
        Column {
            id: groupColumn
            x: Theme.spacingXs
            y: Theme.spacingXs
            width: parent.width - 2 * Theme.spacingXs
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("settings_title")
    }
    Flickable {
        objectName: "ScrollView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            SectionHeader { text: Translations.get("settings_section_notifications") }
            Group {
                SettingsToggleRow { objectName: "DailyNotificationsRow"; toggleName: "DailyNotificationsToggle"; title: Translations.get("settings_daily_notifications"); hint: Translations.get("settings_daily_notifications_hint") }
                SettingsToggleRow { objectName: "MpNotificationsRow"; toggleName: "MpNotificationsToggle"; title: Translations.get("settings_mp_notifications"); hint: Translations.get("settings_mp_notifications_hint") }
            }
            SectionHeader { text: Translations.get("settings_section_live_game") }
            Group {
                SettingsToggleRow { objectName: "SlowGameRow"; toggleName: "SlowGameToggle"; title: Translations.get("settings_slow_game"); hint: Translations.get("settings_slow_game_hint") }
                SettingsToggleRow { objectName: "PlayByPlayRow"; toggleName: "PlayByPlayToggle"; title: Translations.get("settings_play_by_play"); hint: Translations.get("settings_play_by_play_hint") }
                SettingsToggleRow { objectName: "FieldViewRow"; toggleName: "FieldViewToggle"; title: Translations.get("settings_field_view"); hint: Translations.get("settings_field_view_hint") }
            }
            SectionHeader { text: Translations.get("settings_section_season") }
            Group {
                SettingsToggleRow { objectName: "InjuriesRow"; toggleName: "InjuriesToggle"; title: Translations.get("settings_injuries"); hint: Translations.get("settings_injuries_hint") }
                Item {
                    objectName: "HardInjuriesLayout"
                    width: parent.width
                    height: visible ? hardRow.height : 0
                    SettingsToggleRow { id: hardRow; objectName: "HardInjuriesRow"; toggleName: "HardInjuriesToggle"; title: Translations.get("settings_hard_injuries"); hint: Translations.get("settings_hard_injuries_hint") }
                }
                SettingsToggleRow { objectName: "AutoBalanceRow"; toggleName: "AutoBalanceToggle"; title: Translations.get("settings_auto_balance"); hint: Translations.get("settings_auto_balance_hint") }
            }
            SectionHeader { text: Translations.get("settings_section_app") }
            Group {
                SettingsToggleRow { objectName: "SoundRow"; toggleName: "SoundToggle"; title: Translations.get("settings_sound"); hint: Translations.get("settings_sound_hint") }
                SettingsToggleRow { objectName: "DarkModeRow"; toggleName: "DarkModeToggle"; title: Translations.get("settings_dark_mode"); hint: Translations.get("settings_dark_mode_hint") }
                SettingsToggleRow { objectName: "PostLeaderboardsRow"; toggleName: "PostLeaderboardsToggle"; title: Translations.get("settings_post_leaderboards"); hint: Translations.get("settings_post_leaderboards_hint") }
            }
            SectionHeader { text: Translations.get("settings_section_tools") }
            Group {
                ShellRow { objectName: "PromoCodesButton"; mark: "%"; accent: Theme.accent; title: Translations.get("settings_promo_codes"); hint: Translations.get("settings_promo_codes_hint") }
                ShellRow { objectName: "ImportNamesButton"; mark: "Aa"; title: Translations.get("settings_import_names"); hint: Translations.get("settings_import_names_hint") }
                ShellRow { objectName: "DefaultAvatarsButton"; mark: "P"; accent: Theme.success; title: Translations.get("settings_default_avatars"); hint: Translations.get("settings_default_avatars_hint") }
                ShellRow { objectName: "BugReportButton"; mark: "!"; accent: Theme.caution; title: Translations.get("settings_bug_report"); hint: Translations.get("settings_bug_report_hint") }
                ShellRow { objectName: "ExportErrorsButton"; mark: "E"; accent: Theme.disabled; visible: false; title: Translations.get("settings_export_errors") }
                ShellRow { objectName: "ExportSaveButton"; mark: "S"; accent: Theme.disabled; visible: false; title: Translations.get("settings_export_save") }
            }
            SectionHeader { text: Translations.get("settings_section_danger_zone") }
            Group {
                ShellRow { objectName: "RestoreBackupButton"; mark: "R"; accent: Theme.danger; title: Translations.get("settings_danger_restore"); hint: Translations.get("settings_danger_restore_hint") }
                ShellRow { objectName: "SoftRestoreBackupButton"; mark: "r"; accent: Theme.danger; title: Translations.get("settings_danger_soft_restore"); hint: Translations.get("settings_danger_soft_restore_hint") }
            }
        }
    }

    GameBottomSheet {
        objectName: "PromoCodesDialog"
        title: Translations.get("settings_promo_codes_title")
        AppTextField {
            objectName: "PromoCodeField"
            width: parent.width
            placeholderText: Translations.get("settings_promo_codes_placeholder")
            inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
        }
        Item { width: 1; height: Theme.spacingS }
        AppButton {
            objectName: "PromoValidateButton"
            width: parent.width
            text: Translations.get("settings_promo_codes_validate")
        }
    }

    GameBottomSheet {
        objectName: "ImportNamesDialog"
        title: Translations.get("settings_names_import_title")
        AppText {
            width: parent.width
            text: Translations.get("settings_names_import_hint")
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
        }
        AppTextField {
            objectName: "UrlField"
            width: parent.width
            placeholderText: Translations.get("settings_names_import_placeholder")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        }
        Item {
            width: parent.width
            height: Theme.buttonHeight * 2 + Theme.spacingS
            Column {
                objectName: "ActionsLayout"
                anchors.fill: parent
                spacing: Theme.spacingS
                AppButton {
                    objectName: "ImportValidateButton"
                    width: parent.width
                    text: Translations.get("settings_names_import_validate")
                }
                AppButton {
                    objectName: "PickFromModsButton"
                    width: parent.width
                    style: "quiet"
                    text: Translations.get("settings_names_import_pick_mod")
                }
            }
            Row {
                objectName: "LoadingLayout"
                anchors.centerIn: parent
                visible: false
                opacity: 0
                spacing: Theme.spacingM
                Rectangle {
                    width: 28; height: 28; radius: 14
                    color: "transparent"
                    border.width: 3
                    border.color: Theme.primary
                    RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
                    Rectangle { width: 8; height: 8; radius: 4; color: Theme.card; x: 20; y: 0 }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Translations.get("settings_names_import_loading")
                    color: Theme.textSecondary
                }
            }
        }
    }

    ConfirmPopup {
        objectName: "ConfirmAvatarsPopup"
        title: Translations.get("settings_avatars_confirm")
        hint: Translations.get("settings_avatars_confirm_hint")
    }
    ConfirmPopup {
        objectName: "ConfirmBugReportPopup"
        title: Translations.get("settings_bug_report_confirm")
        hint: Translations.get("bug_report_contents")
        confirmText: Translations.get("bug_report_send")
    }
    ConfirmPopup {
        objectName: "ConfirmRestorePopup"
        title: Translations.get("settings_danger_restore_confirm")
        hint: Translations.get("settings_danger_restore_confirm_hint")
        confirmText: Translations.get("settings_danger_restore_yes")
    }
    ConfirmPopup {
        objectName: "ConfirmSoftRestorePopup"
        title: Translations.get("settings_danger_soft_restore_confirm")
        hint: Translations.get("settings_danger_soft_restore_confirm_hint")
        confirmText: Translations.get("settings_danger_restore_yes")
    }
}

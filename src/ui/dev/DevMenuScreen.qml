import QtQuick
import XB.Ui

// The developer's shortcuts through a career, in debug builds only.
ScreenLayout {
    id: screen
    property bool busy: false

    ScreenToolbar {
        id: toolbar
        title: Translations.get("dev_menu_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: content.implicitHeight + 2 * Theme.spacingL
        clip: true

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            Card {
                width: parent.width
                height: status.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: status
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingXs
                    AppText {
                        objectName: "StatusLabel"
                        width: parent.width
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        objectName: "TeamLabel"
                        width: parent.width
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        objectName: "BusyLabel"
                        visible: screen.busy
                        text: Translations.get("dev_menu_busy")
                        color: Theme.primary
                        font.weight: Font.DemiBold
                    }
                }
            }
            SectionHeader { text: Translations.get("dev_menu_section_days") }
            Card {
                width: parent.width
                height: days.implicitHeight + 2 * Theme.spacingXs
                enabled: !screen.busy
                opacity: enabled ? 1 : 0.5
                Column {
                    id: days
                    x: Theme.spacingXs
                    y: Theme.spacingXs
                    width: parent.width - 2 * Theme.spacingXs
                    ShellRow { objectName: "AdvanceTenDaysButton"; mark: "10"; title: Translations.get("dev_menu_ten_days"); hint: Translations.get("dev_menu_ten_days_hint") }
                    ShellRow { objectName: "AdvanceToPlayoffsButton"; mark: "PO"; accent: Theme.success; title: Translations.get("dev_menu_to_playoffs"); hint: Translations.get("dev_menu_to_playoffs_hint") }
                    ShellRow { objectName: "AdvanceToDraftButton"; mark: "DR"; accent: Theme.caution; title: Translations.get("dev_menu_to_draft"); hint: Translations.get("dev_menu_to_draft_hint") }
                    ShellRow { objectName: "SkipPlayoffsButton"; mark: "SK"; accent: Theme.danger; title: Translations.get("dev_menu_skip_playoffs"); hint: Translations.get("dev_menu_skip_playoffs_hint") }
                }
            }
            SectionHeader { text: Translations.get("dev_menu_section_career") }
            Card {
                width: parent.width
                height: career.implicitHeight + 2 * Theme.spacingXs
                enabled: !screen.busy
                opacity: enabled ? 1 : 0.5
                Column {
                    id: career
                    x: Theme.spacingXs
                    y: Theme.spacingXs
                    width: parent.width - 2 * Theme.spacingXs
                    ShellRow { objectName: "AddTrainingPointsButton"; mark: "TP"; accent: Theme.accent; title: Translations.get("dev_menu_add_points"); hint: Translations.get("dev_menu_add_points_hint") }
                    ShellRow { objectName: "TakeBestTeamButton"; mark: "W"; accent: Theme.primary; title: Translations.get("dev_menu_best_team"); hint: Translations.get("dev_menu_best_team_hint") }
                    ShellRow { objectName: "ResetChallengesButton"; mark: "CH"; accent: Theme.warning; title: Translations.get("dev_menu_reset_challenges"); hint: Translations.get("dev_menu_reset_challenges_hint") }
                }
            }
            AppButton {
                objectName: "CloseButton"
                width: parent.width
                enabled: !screen.busy
                text: Translations.get("dev_menu_close")
            }
        }
    }
}

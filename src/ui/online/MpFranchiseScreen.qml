import QtQuick
import XB.Ui

// One franchise: its emblem, name and motto on a hero card, its contest wins
// and road-trip towns below, and the member's way out.
ScreenLayout {
    id: screen
    // Set by the screen; a theme binding here would win over its value at the next theme switch.
    property color franchiseColor

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_franchise_page_title")
        ToolbarAction { objectName: "MenuButton"; visible: false; label: Translations.get("mp_franchise_leave") }
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: body
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingL
            Card {
                width: parent.width
                height: hero.implicitHeight + 2 * Theme.spacingXl
                Column {
                    id: hero
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingM
                    MpFranchiseEmblem {
                        objectName: "FranchiseLogo"
                        color: screen.franchiseColor
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 112; height: 112
                    }
                    AppText {
                        objectName: "FranchiseName"
                        color: screen.franchiseColor
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.ExtraBold
                    }
                    AppText {
                        objectName: "Motto"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.italic: true
                        color: Theme.textSecondary
                    }
                }
            }
            Card {
                width: parent.width
                height: facts.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: facts
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    SectionHeader { text: Translations.get("mp_franchise_contest") }
                    AppText {
                        objectName: "ContestWins"
                        width: parent.width
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    Item { width: 1; height: Theme.spacingXs }
                    SectionHeader { text: Translations.get("mp_franchise_cities") }
                    AppText {
                        objectName: "CityOwned"
                        width: parent.width
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                }
            }
            AppButton {
                objectName: "DiscordButton"
                visible: false
                width: parent.width
                style: "secondary"
                text: Translations.get("mp_franchise_community")
            }
        }
    }
    GameBottomSheet {
        objectName: "LeaveDialog"
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("mp_franchise_leave_hint")
        }
        AppButton {
            objectName: "ValidateLeaveButton"
            width: parent.width
            text: Translations.get("mp_franchise_leave_confirm")
        }
        AppButton {
            objectName: "CancelLeaveButton"
            width: parent.width
            style: "quiet"
            text: Translations.get("mp_franchise_leave_cancel")
        }
    }
    MpLoadingLayer {}
}

import QtQuick
import XB.Ui

// The information sheet of the player card: who he is, where he comes from,
// what he is paid, and the talks and offers the card allows. Its
// PlayerInfoDialog class fills it and sets its height.
GameBottomSheet {
    id: sheet
    title: Translations.get("player_info_title")

    // A label over its value, one row of the contract block.
    component InfoRow: Column {
        property alias label: caption.text
        property alias valueName: value.objectName
        width: parent ? parent.width : 0
        spacing: 2
        AppText { id: caption; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; font.weight: Font.DemiBold; font.capitalization: Font.AllUppercase }
        AppText { id: value; width: parent.width; wrapMode: Text.WordWrap; font.pixelSize: Theme.fontBody; font.weight: Font.DemiBold }
    }

    Item {
        objectName: "DialogLayout"
        width: parent.width
        height: 516
        Column {
            id: layout
            width: parent.width
            spacing: Theme.spacingM
            AppText {
                objectName: "PlayerName"
                property bool hasAccent: false
                property color accentColor: Theme.text
                color: hasAccent ? (Theme.dark ? Qt.lighter(accentColor, 1.6) : accentColor) : Theme.text
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontTitle
                font.weight: Font.ExtraBold
            }
            AppText {
                objectName: "PlayerAge"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "PlayerUniversity"
                property bool hasAccent: false
                property color accentColor: Theme.text
                color: hasAccent ? (Theme.dark ? Qt.lighter(accentColor, 1.6) : accentColor) : Theme.text
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
            }
            AppText {
                objectName: "PlayerDraftedBy"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
            }
            Rectangle {
                width: parent.width
                height: contract.implicitHeight + 2 * Theme.spacingL
                radius: Theme.radiusM
                color: Theme.cardRaised
                border.width: 1
                border.color: Theme.divider
                Column {
                    id: contract
                    x: Theme.spacingL; y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    InfoRow { label: Translations.get("player_info_contract_title"); valueName: "PlayerContractMoney" }
                    AppText { objectName: "PlayerContractDuration"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider; visible: extensionTitle.visible }
                    AppText {
                        id: extensionTitle
                        objectName: "ExtensionContractTitle"
                        text: Translations.get("player_info_extension_title")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.DemiBold
                        font.capitalization: Font.AllUppercase
                    }
                    AppText { objectName: "ExtensionContractMoney"; width: parent.width; font.pixelSize: Theme.fontBody; font.weight: Font.DemiBold }
                    AppText { objectName: "ExtensionContractDuration"; width: parent.width; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                }
            }
        }
        // The actions sit at the foot of the sheet, side by side when both show.
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: Theme.spacingS
            Row {
                id: talks
                readonly property int shown: (traits.visible ? 1 : 0) + (talk.visible ? 1 : 0)
                width: parent.width
                spacing: Theme.spacingS
                AppButton { id: traits; objectName: "TraitsButton"; style: "secondary"; width: (talks.width - (talks.shown - 1) * talks.spacing) / Math.max(1, talks.shown); text: Translations.get("player_info_traits") }
                AppButton { id: talk; objectName: "TalkButton"; style: "secondary"; width: (talks.width - (talks.shown - 1) * talks.spacing) / Math.max(1, talks.shown); text: Translations.get("player_info_talk") }
            }
            AppButton { objectName: "OfferContractButton"; width: parent.width; text: Translations.get("player_info_offer_contract") }
        }
    }
}

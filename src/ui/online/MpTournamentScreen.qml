import QtQuick
import XB.Ui

// The franchise tournament: the mode's lines, the user's franchise and the
// standings of the others, the last tournament's end and the rewards.
MpModeScreenLayout {
    title: Translations.get("tournament_title")
    toolbarActions: [
        ToolbarAction { objectName: "RewardsButton"; label: "★" },
        ToolbarAction { objectName: "HistoryButton"; label: Translations.get("tournament_history"); visible: false }
    ]

    MpModeStatusCard { accent: ColorUtils.leagueGoldColor }
    SectionHeader { text: Translations.get("tournament_my_franchise") }
    MpFranchiseRow {
        objectName: "OwnFranchiseCell"
        highlighted: true
    }
    SectionHeader { text: Translations.get("tournament_standings") }
    Column {
        objectName: "FranchiseContainer"
        property Component cellTemplate: Component { MpFranchiseRow {} }
        width: parent.width
        spacing: Theme.spacingS
    }

    overlays: [
        GamePopup {
            objectName: "EventEndPopup"
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "♛"
                font.pixelSize: 40
                color: ColorUtils.leagueGoldColor
            }
            AppText {
                objectName: "EventEndTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            AppText {
                objectName: "EventEndMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
            }
            AppButton {
                objectName: "CloseEventEndButton"
                width: parent.width
                text: Translations.get("mp_profile_close")
            }
        },
        GamePopup {
            objectName: "ResultPopup"
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Translations.get("tournament_result_title")
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            AppText {
                objectName: "ResultFranchiseName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                color: ColorUtils.leagueGoldColor
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingS
                AppText {
                    objectName: "ResultPoints"
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontDisplay
                    font.weight: Font.Bold
                }
                AppText {
                    anchors.baseline: parent.children[0].baseline
                    text: Translations.get("tournament_result_points")
                    color: Theme.textSecondary
                }
            }
            AppButton {
                objectName: "CloseResultButton"
                width: parent.width
                text: Translations.get("mp_profile_close")
            }
        }
    ]
}

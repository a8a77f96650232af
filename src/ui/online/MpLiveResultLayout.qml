import QtQuick
import XB.Ui

// What the last live-event game earned, waiting for the user on coming back
// from its score.
Item {
    objectName: "ResultLayout"
    anchors.fill: parent
    visible: false
    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent }
    Card {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXl
        height: resultColumn.implicitHeight + 2 * Theme.spacingXl
        radius: Theme.radiusL
        Column {
            id: resultColumn
            x: Theme.spacingXl; y: Theme.spacingXl
            width: parent.width - 2 * Theme.spacingXl
            spacing: Theme.spacingM
            TeamLogo {
                objectName: "ResultTeamLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72; height: 72
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingXs
                AppText {
                    text: "+"
                    color: Theme.success
                    font.pixelSize: Theme.fontDisplay
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "ResultPointsLabel"
                    textFormat: Text.PlainText
                    color: Theme.success
                    font.pixelSize: Theme.fontDisplay
                    font.weight: Font.Bold
                }
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                text: Translations.get("mp_live_result_points")
            }
            AppButton {
                objectName: "CloseResultButton"
                width: parent.width
                text: Translations.get("mp_profile_close")
            }
        }
    }
}

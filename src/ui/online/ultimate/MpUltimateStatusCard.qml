import QtQuick
import XB.Ui

// The user's side of the ultimate team: energy and points, the way to the
// leaderboard, and the play button, which stays off until an opponent is known.
Card {
    width: parent ? parent.width : 380
    height: column.implicitHeight + 2 * Theme.spacingL
    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        Row {
            width: parent.width
            spacing: Theme.spacingS
            readonly property real chipWidth: (width - 2 * spacing) / 3
            MpModeChip {
                width: parent.chipWidth
                caption: Translations.get("mp_mode_energy")
                value.objectName: "EnergyLabel"
            }
            MpModeChip {
                width: parent.chipWidth
                caption: Translations.get("mp_ultimate_team_points")
                value.objectName: "PointsLabel"
            }
            Rectangle {
                id: leaderboard
                objectName: "LeaderboardButton"
                signal clicked()
                width: parent.chipWidth
                height: 54
                radius: Theme.radiusS
                color: Theme.primarySoft
                MouseArea { anchors.fill: parent; onClicked: leaderboard.clicked() }
                Column {
                    anchors.centerIn: parent
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "≡"
                        color: Theme.primary
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Translations.get("mp_mode_leaderboard")
                        color: Theme.primary
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.Bold
                    }
                }
            }
        }
        Rectangle {
            id: play
            objectName: "PlayButton"
            signal clicked()
            enabled: false
            width: parent.width
            height: Theme.buttonHeight
            radius: height / 2
            color: Theme.danger
            opacity: enabled ? 1 : 0.4
            scale: playArea.pressed ? 0.97 : 1
            MouseArea { id: playArea; anchors.fill: parent; onClicked: play.clicked() }
            AppText {
                anchors.centerIn: parent
                text: Translations.get("mp_ultimate_team_play")
                color: "#FFFFFF"
                font.weight: Font.Bold
            }
        }
    }
}

import QtQuick
import XB.Ui

// The battle: the attack under way, the ballparks to attack, and the game
// of a ready attack.
Card {
    width: parent ? parent.width : 380
    height: column.implicitHeight + 2 * Theme.spacingL
    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            text: Translations.get("mp_ballpark_battle_hint")
        }
        Rectangle {
            width: parent.width
            height: attack.implicitHeight + 2 * Theme.spacingM
            visible: attack.text.length > 0
            radius: Theme.radiusS
            color: Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, Theme.dark ? 0.22 : 0.1)
            AppText {
                id: attack
                objectName: "AttackLabel"
                x: Theme.spacingM
                width: parent.width - 2 * Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.weight: Font.DemiBold
            }
        }
        AppButton {
            objectName: "ShowOpponentsButton"
            width: parent.width
            style: "secondary"
            text: Translations.get("mp_ballpark_find_opponents")
        }
        Rectangle {
            width: parent.width
            height: Theme.buttonHeight
            radius: height / 2
            color: Theme.danger
            scale: playArea.pressed ? 0.97 : 1
            Item {
                id: play
                objectName: "PlayButton"
                signal clicked()
                anchors.fill: parent
                MouseArea { id: playArea; anchors.fill: parent; onClicked: play.clicked() }
            }
            AppText {
                anchors.centerIn: parent
                text: Translations.get("mp_ballpark_play")
                color: "#FFFFFF"
                font.weight: Font.Bold
            }
        }
    }
}

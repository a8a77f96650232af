import QtQuick
import XB.Ui

// One achievement: its badge, name and description; a tap shares it once unlocked.
Item {
    width: parent ? parent.width : 340
    height: Math.max(56, texts.implicitHeight + 2 * Theme.spacingS)

    Item {
        objectName: "Canvas"
        anchors.fill: parent
        Rectangle {
            id: badge
            objectName: "AchievementIcon"
            property string icon
            property bool isUnlocked: false
            x: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40; radius: 20
            color: isUnlocked ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, Theme.dark ? 0.25 : 0.16)
                              : Theme.cardRaised
            TrophyGlyph {
                anchors.centerIn: parent
                width: 24; height: 24
                visible: badge.isUnlocked
                kind: "medal"
                color: Theme.accent
            }
            Icon {
                objectName: "LockedAchievementSprite"
                anchors.centerIn: parent
                width: 20; height: 20
                visible: !badge.isUnlocked
                name: "lock"
                color: Theme.textMuted
            }
        }
        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "AchievementName"
                width: parent.width
                elide: Text.ElideRight
                font.weight: Font.Bold
            }
            AppText {
                objectName: "AchievementDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontLabel
                color: Theme.textSecondary
            }
        }
    }
    TapArea { objectName: "CellButton"; tappable: false }
}

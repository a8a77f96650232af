import QtQuick
import XB.Ui

// One secret of the rival: a notebook page once found, a locked teaser before.
Item {
    id: cell
    property bool unlocked: false
    width: parent ? parent.width : 0
    height: Math.max(64, text.implicitHeight + 2 * Theme.spacingM)

    Rectangle {
        id: badge
        x: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40; radius: 20
        color: cell.unlocked ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.22) : Theme.cardRaised
        border.width: cell.unlocked ? 0 : 1
        border.color: Theme.divider
        Icon {
            objectName: "SecretImage"
            anchors.centerIn: parent
            width: 22; height: 22
            name: "club_rivalry"
            color: cell.unlocked ? Theme.accent : Theme.textMuted
            opacity: cell.unlocked ? 1 : 0.5
        }
    }
    AppText {
        id: text
        objectName: "SecretText"
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: sprites.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        lineHeight: 1.15
        font.pixelSize: Theme.fontLabel
        font.italic: !cell.unlocked
        color: cell.unlocked ? Theme.text : Theme.textMuted
    }
    Item {
        id: sprites
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 20; height: 20
        Icon { objectName: "LockedSprite"; anchors.fill: parent; name: "lock"; color: Theme.textMuted }
        Icon { objectName: "UnlockedSprite"; anchors.fill: parent; name: "checkmark"; color: Theme.success; visible: false }
    }
}

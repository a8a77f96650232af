import QtQuick
import XB.Ui

// One reward tier of the sponsor page: the points it pays, the game that
// pays it, and its level with how often it paid, or a lock.
Card {
    id: cell
    property string rewardText
    property string levelText
    property string countText
    property string conditionText
    property bool unlocked: false
    signal clicked()
    width: parent ? parent.width : 380
    height: 76
    opacity: unlocked ? 1 : 0.55
    MouseArea { anchors.fill: parent; onClicked: cell.clicked() }

    Rectangle {
        id: medal
        x: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44; radius: 22
        color: cell.unlocked ? Theme.accent : Theme.cardRaised
        border.width: cell.unlocked ? 0 : 2
        border.color: Theme.divider
        Icon { anchors.centerIn: parent; visible: !cell.unlocked; width: 18; height: 18; name: "lock"; color: Theme.textMuted }
        AppText { anchors.centerIn: parent; visible: cell.unlocked; text: cell.countText; color: "#1B2333"; font.weight: Font.ExtraBold; font.pixelSize: Theme.fontLabel }
    }
    Column {
        anchors.left: medal.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText { text: cell.levelText; color: cell.unlocked ? Theme.primary : Theme.textMuted; font.pixelSize: Theme.fontOverline; font.weight: Font.Bold; font.capitalization: Font.AllUppercase; font.letterSpacing: 1.0; width: parent.width; elide: Text.ElideRight }
        AppText { text: cell.rewardText; font.pixelSize: Theme.fontBody; font.weight: Font.Bold; width: parent.width; elide: Text.ElideRight }
        AppText { text: cell.conditionText; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption; width: parent.width; elide: Text.ElideRight }
    }
}

import QtQuick
import XB.Ui

// One friend of the franchise player; its MyPlayerFriendCell class fills it.
Item {
    id: cell
    width: parent ? parent.width : 0
    height: 76

    Card {
        anchors.fill: parent
        color: area.pressed ? Theme.cardRaised : Theme.card
        scale: area.pressed ? 0.98 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }
    }
    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        radius: 26
        color: Theme.primarySoft
        clip: true
        AppText {
            objectName: "FriendInitial"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: Theme.primary
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            visible: !avatar.visible
        }
        AvatarView {
            id: avatar
            objectName: "FriendAvatar"
            anchors.fill: parent
            visible: false
        }
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "FriendName"
            width: parent.width
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "FriendSubtitle"
            width: parent.width
            visible: text.length > 0
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }
    // A chevron pointing right.
    Item {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 16
        Rectangle { width: 10; height: 2.5; radius: 1.25; color: Theme.textMuted; x: 0; y: 4; rotation: 45 }
        Rectangle { width: 10; height: 2.5; radius: 1.25; color: Theme.textMuted; x: 0; y: 10; rotation: -45 }
    }
    Item {
        objectName: "CellButton"
        signal clicked()
        anchors.fill: parent
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }
}

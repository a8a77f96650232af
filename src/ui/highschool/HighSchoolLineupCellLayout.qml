import QtQuick
import XB.Ui

// One row of the school roster, a button as a whole; its HighSchoolLineupCell
// class fills it.
Rectangle {
    id: row
    signal clicked()
    width: parent ? parent.width : 360
    height: 52
    color: rowArea.pressed ? Theme.cardRaised : Theme.card
    MouseArea { id: rowArea; anchors.fill: parent; onClicked: row.clicked() }
    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 38; height: 26; radius: 13
        color: Theme.primarySoft
        AppText { objectName: "PlayerPosition"; anchors.centerIn: parent; color: Theme.primary; font.weight: Font.Bold; font.pixelSize: Theme.fontLabel }
    }
    AppText {
        objectName: "PlayerName"
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: ratingChip.left
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.weight: Font.DemiBold
    }
    RatingChip {
        id: ratingChip
        objectName: "PlayerRating"
        anchors.right: swap.visible ? swap.left : parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
    }
    AppText {
        id: swap
        objectName: "SwapButton"
        signal clicked()
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        text: "⇄"
        color: Theme.primary
        font.pixelSize: Theme.fontTitle
        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: swap.clicked() }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}

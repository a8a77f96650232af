import QtQuick
import XB.Ui

// A player of a timeout list: his position, his name (plain text), his
// rating and what is left of his energy. The row is a button where a list
// needs one.
Rectangle {
    id: row
    property string playerName
    property string position
    property string rating
    property real energy: 1
    signal clicked()
    width: parent ? parent.width : 360
    height: 56
    radius: Theme.radiusS
    color: area.pressed ? Theme.primarySoft : Theme.cardRaised
    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 38; height: 28
        radius: Theme.radiusS
        color: Theme.primary
        AppText {
            anchors.centerIn: parent
            text: row.position
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Bold
            color: Theme.textOnPrimary
        }
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: ratingLabel.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs
        AppText {
            objectName: "PlayerName"
            width: parent.width
            text: row.playerName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
        // What is left of his energy.
        Rectangle {
            width: parent.width
            height: 5
            radius: 2.5
            color: Theme.divider
            Rectangle {
                objectName: "EnergyBar"
                width: parent.width * Math.max(0, Math.min(1, row.energy))
                height: parent.height
                radius: parent.radius
                color: row.energy > 0.5 ? Theme.success : row.energy > 0.25 ? Theme.warning : Theme.danger
            }
        }
    }
    AppText {
        id: ratingLabel
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        text: row.rating
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
        color: Theme.primary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.clicked()
    }
}

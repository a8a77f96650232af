import QtQuick
import XB.Ui

// One hall-of-famer: his jersey with its number, his name, position with
// honours and career figures.
Rectangle {
    width: parent ? parent.width : 320
    height: Math.max(56, texts.implicitHeight) + 2 * Theme.spacingS
    radius: Theme.radiusS
    color: Theme.cardRaised

    Item {
        id: jersey
        x: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        width: 48; height: 48
        Icon {
            objectName: "JerseyIcon"
            anchors.fill: parent
            name: "jersey_base"
        }
        AppText {
            objectName: "JerseyNumber"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 3
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
            color: "#FFFFFF"
        }
    }
    Column {
        id: texts
        anchors.left: jersey.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "PlayerName"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.StyledText
            font.weight: Font.Bold
        }
        AppText {
            objectName: "PlayerPosition"
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            color: Theme.accent
        }
        AppText {
            objectName: "PlayerStats"
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
    TapArea { objectName: "CellButton" }
}

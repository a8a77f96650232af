import QtQuick
import XB.Ui

// A ballpark to attack: its tier, its name and how far away it is. Names and
// distances come from the server, so they are shown as plain text.
Rectangle {
    id: row
    property var entry: ({})
    signal tapped()
    height: 60
    radius: Theme.radiusS
    color: area.pressed ? Theme.primarySoft : Theme.cardRaised
    MouseArea {
        id: area
        objectName: "CellButton"
        anchors.fill: parent
        onClicked: row.tapped()
    }
    Rectangle {
        id: tier
        width: 40; height: 40; radius: 20
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        color: ColorUtils.leagueGoldColor
        AppText {
            objectName: "OpponentTier"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.weight: Font.Bold
            text: row.entry.tier || ""
        }
    }
    Column {
        anchors.left: tier.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: arrow.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "OpponentName"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.weight: Font.Bold
            text: row.entry.name || ""
        }
        AppText {
            objectName: "OpponentDistance"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            text: row.entry.distance || ""
        }
    }
    AppText {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        text: "⚔"
        color: Theme.danger
        font.pixelSize: Theme.fontHeadline
    }
}

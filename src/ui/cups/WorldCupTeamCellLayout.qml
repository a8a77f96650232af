import QtQuick
import XB.Ui

// A cup team offering the user its bench: crest, origin and name.
Item {
    id: cell
    width: parent ? parent.width : 320
    height: 76

    Rectangle {
        objectName: "Cellbackground"
        anchors.fill: parent
        radius: Theme.radiusM
        // A plain value: a team colour set from code must outlive a theme switch.
        color: "transparent"
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: Theme.radiusM - 2
        color: Theme.card
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.divider
    }
    Image {
        objectName: "TeamLogo"
        width: 48; height: 48
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(96, 96)
        smooth: true
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL + 48 + Theme.spacingM
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "ContinentName"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.letterSpacing: 0.8
            font.capitalization: Font.AllUppercase
        }
        AppText {
            objectName: "TeamName"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
    }
    AppText {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        text: "\u203A"
        color: Theme.textSecondary
        font.pixelSize: Theme.fontTitle
    }
    TapArea { objectName: "CellButton" }
}

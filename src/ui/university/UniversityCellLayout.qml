import QtQuick
import XB.Ui

// A row of the ranking: the crest, "rank. name" in the university colour and
// the coach with his status. A tap opens the university.
Item {
    id: row
    width: parent ? parent.width : 380
    height: 68

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: Theme.radiusM
        color: Theme.card
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.divider
    }
    UniversityCrest {
        objectName: "IconImage"
        subIconName: "IconSubImage"
        width: 44; height: 44
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM + 44 + Theme.spacingM
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "UniversityName"
            // A plain value: a colour set from code must outlive a theme switch.
            property color universityColor: "#1B2333"
            width: parent.width
            color: Theme.dark ? "#FFFFFF" : universityColor
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
        }
        AppText {
            objectName: "UniversityCoachName"
            width: parent.width
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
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
    TapArea { objectName: "UniversityButton" }
}

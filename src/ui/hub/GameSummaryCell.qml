import QtQuick
import XB.Ui

// One statistic of a finished game for both clubs; its GameSummaryCell class fills it.
Item {
    width: 380
    height: 52

    AppText {
        objectName: "StatsLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
    }
    // Visitors on the left, the home club on the right, as on the scoreboards.
    AppText {
        objectName: "VisitorValueLabel"
        anchors.left: parent.left
        y: 20
        width: 56
        font.pixelSize: Theme.fontBody
    }
    AppText {
        objectName: "HomeValueLabel"
        anchors.right: parent.right
        y: 20
        width: 56
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.fontBody
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        spacing: Theme.spacingXs
        // Both bars fill from the middle outwards; each fills in the colour
        // its background is given (the club's), over the bar's own track.
        Rectangle {
            objectName: "VisitorProgressBarBackground"
            width: 126; height: 8; radius: 4
            color: Theme.primary
            FillBar { objectName: "VisitorProgressBar"; anchors.fill: parent; rotation: 180; fillColor: parent.color }
        }
        Rectangle {
            objectName: "HomeProgressBarBackground"
            width: 126; height: 8; radius: 4
            color: Theme.primary
            FillBar { objectName: "HomeProgressBar"; anchors.fill: parent; fillColor: parent.color }
        }
    }
}

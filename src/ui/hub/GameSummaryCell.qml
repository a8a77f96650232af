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
    AppText {
        objectName: "HomeValueLabel"
        anchors.left: parent.left
        y: 20
        width: 56
        font.pixelSize: Theme.fontBody
    }
    AppText {
        objectName: "VisitorValueLabel"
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
        // The home bar fills towards the middle.
        Rectangle {
            objectName: "HomeProgressBarBackground"
            width: 126; height: 8; radius: 4
            color: Theme.divider
            FillBar { objectName: "HomeProgressBar"; anchors.fill: parent; rotation: 180 }
        }
        Rectangle {
            objectName: "VisitorProgressBarBackground"
            width: 126; height: 8; radius: 4
            color: Theme.divider
            FillBar { objectName: "VisitorProgressBar"; anchors.fill: parent }
        }
    }
}

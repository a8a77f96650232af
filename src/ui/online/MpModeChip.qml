import QtQuick
import XB.Ui

// One figure of a mode's lines: a caption over its value.
Rectangle {
    property alias caption: captionText.text
    property alias value: valueText
    height: 54
    radius: Theme.radiusS
    color: Theme.cardRaised
    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.spacingS
        AppText {
            id: captionText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
        AppText {
            id: valueText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: "–"
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
    }
}

import QtQuick
import XB.Ui

// One figure of a stats card: its caption over its value. The value label
// carries the name its card's class binds, and a tap on the figure clicks it.
Item {
    id: figure
    property alias valueName: value.objectName
    property alias captionName: caption.objectName
    property alias caption: caption.text
    width: parent && parent.columns ? parent.width / parent.columns : 48
    implicitHeight: figures.implicitHeight

    Column {
        id: figures
        width: parent.width
        spacing: 2
        AppText {
            id: caption
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.letterSpacing: 0.4
        }
        AppText {
            id: value
            signal clicked()
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "–"
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }
    MouseArea { anchors.fill: parent; onClicked: value.clicked() }
}

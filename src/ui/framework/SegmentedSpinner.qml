import QtQuick
import XB.Ui

// A short list of texts as side-by-side segments, one of them selected. The
// owner fills `options` and reads or sets `selectedIndex`. A label too long
// for its segment wraps to a second line and the bar grows to hold it.
Rectangle {
    id: spinner
    property var options: []
    property int selectedIndex: -1
    property real tallestLabel: 0
    implicitHeight: Math.max(40, tallestLabel + 14)
    radius: height / 2
    color: Theme.cardRaised
    border.width: 1
    border.color: Theme.divider

    Row {
        id: segments
        anchors.fill: parent
        anchors.margins: 3
        Repeater {
            model: spinner.options
            Rectangle {
                id: segment
                required property int index
                required property string modelData
                objectName: spinner.objectName + "_" + index
                signal clicked()
                onClicked: spinner.selectedIndex = index
                width: spinner.options.length > 0 ? (spinner.width - 6) / spinner.options.length : 0
                height: segments.height
                radius: height / 2
                color: spinner.selectedIndex === index ? Theme.primary : "transparent"
                AppText {
                    anchors.centerIn: parent
                    width: parent.width - Theme.spacingS
                    horizontalAlignment: Text.AlignHCenter
                    text: segment.modelData
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    onImplicitHeightChanged: spinner.tallestLabel = Math.max(spinner.tallestLabel, implicitHeight)
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Bold
                    color: spinner.selectedIndex === segment.index ? Theme.textOnPrimary : Theme.text
                }
                MouseArea { anchors.fill: parent; onClicked: segment.clicked() }
            }
        }
    }
}

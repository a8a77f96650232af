import QtQuick
import XB.Ui

// A rounded progress bar whose fill slides to its value (ZeverIvezerozUdu).
Item {
    id: bar
    property color fillColor: Theme.primary
    property alias animationSpeed: driver.animationSpeed
    function updateBar(currentValue, minValue, maxValue) { driver.UpdateBar(currentValue, minValue, maxValue) }
    function resetBar() { driver.ResetBar() }

    implicitHeight: 8
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.dark ? "#2A3448" : "#E4E9F0"
        clip: true
        Rectangle {
            id: foreground
            objectName: "ForegroundBar"
            property real horizontalScale: 0
            width: parent.width
            height: parent.height
            radius: height / 2
            color: bar.fillColor
            transform: Scale { xScale: Math.max(0, foreground.horizontalScale) }
        }
    }
    ZeverIvezerozUdu { id: driver; foregroundBar: foreground }
}

import QtQuick
import XB.Ui

// A pulsing ring over the control a tutorial step points at; hidden until
// the step lights it. Place it inside the control it rings.
Rectangle {
    id: cursor
    readonly property bool isTutorialCursor: true
    anchors.fill: parent
    anchors.margins: -4
    visible: false
    z: 20
    radius: Theme.radiusM + 4
    color: "transparent"
    border.color: Theme.accent
    border.width: 3
    SequentialAnimation on opacity {
        running: cursor.visible
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.35; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.35; to: 1; duration: 600; easing.type: Easing.InOutSine }
    }
}

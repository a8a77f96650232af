import QtQuick
import XB.Ui

// The tappable surface of a row: a click signal a screen or test can invoke,
// with the click sound and a pressed tint.
Item {
    id: area
    signal clicked()
    property bool tappable: true
    anchors.fill: parent
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusM
        color: Theme.text
        opacity: mouse.pressed ? 0.06 : 0
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: area.tappable
        onClicked: area.clicked()
    }
    PlaySound { soundToPlay: FxManager.CLICK }
}

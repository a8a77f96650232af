import QtQuick
import XB.Ui

// The corner drop-down over its dimming layer, hidden until its GameCornerMenu
// shows it. Entries go in as children; the panel unfolds from its corner.
Item {
    id: menu
    anchors.fill: parent
    default property alias entries: list.data
    property var displayAnimation: unfold

    Scrim { objectName: "CornerMenuScrim" }
    Rectangle {
        id: panel
        objectName: "CornerMenuPanel"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Theme.spacingXxl + Theme.spacingL
        anchors.rightMargin: Theme.spacingM
        width: 248
        height: list.implicitHeight + 2 * Theme.spacingS
        radius: Theme.radiusM
        color: Theme.card
        border.width: 1
        border.color: Theme.divider
        visible: false
        opacity: 0
        transformOrigin: Item.TopRight
        Column {
            id: list
            anchors.fill: parent
            anchors.topMargin: Theme.spacingS
            anchors.bottomMargin: Theme.spacingS
        }
    }
    NumberAnimation {
        id: unfold
        target: panel
        property: "scale"
        from: 0.9
        to: 1
        duration: 250
        easing.type: Easing.OutCubic
    }
}

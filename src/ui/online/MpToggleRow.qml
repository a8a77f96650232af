import QtQuick
import XB.Ui

// A label with its toggle; tapping the label flips the toggle too.
Item {
    id: row
    property alias text: label.text
    property alias toggle: toggle
    width: parent ? parent.width : 300
    height: Math.max(label.implicitHeight, toggle.implicitHeight) + Theme.spacingS
    AppText {
        id: label
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        MouseArea { anchors.fill: parent; onClicked: toggle.toggle() }
    }
    AppSwitch {
        id: toggle
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}

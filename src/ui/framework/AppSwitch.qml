import QtQuick
import QtQuick.Controls.Basic
import XB.Ui

// The game's on-off toggle.
Switch {
    id: control
    padding: 0
    implicitWidth: 48
    implicitHeight: 28
    indicator: Rectangle {
        implicitWidth: 48
        implicitHeight: 28
                radius: height / 2
        color: control.checked ? Theme.primary : (Theme.dark ? "#3A4559" : "#C9D1DC")
        Behavior on color { ColorAnimation { duration: 120 } }
        Rectangle {
            x: control.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: "#FFFFFF"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Item {}
}

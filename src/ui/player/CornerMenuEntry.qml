import QtQuick
import XB.Ui

// One line of a corner menu: its label, pressed look and tap.
Item {
    id: entry
    property alias text: label.text
    signal clicked()
    width: parent ? parent.width : 248
    height: Theme.touchTarget

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? Theme.primarySoft : "transparent"
    }
    AppText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        font.pixelSize: Theme.fontBody
        color: Theme.text
        elide: Text.ElideRight
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: entry.clicked() }
}

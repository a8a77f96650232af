import QtQuick
import XB.Ui

// The dot on a hub tile that says something new waits there.
Rectangle {
    width: 12; height: 12; radius: 6
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.margins: Theme.spacingS
    color: Theme.danger
    border.width: 2
    border.color: Theme.card
    visible: false
}

import QtQuick
import XB.Ui

// The dimming layer behind a dialog; it swallows taps and reports them.
Rectangle {
    signal clicked()
    anchors.fill: parent
    color: Theme.scrim
    visible: false
    opacity: 0
    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
}

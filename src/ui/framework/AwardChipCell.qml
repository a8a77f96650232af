import QtQuick
import XB.Ui

// An award or title as a small rounded chip; its AwardChipCell class sets the
// text and the colour.
Rectangle {
    id: chip
    objectName: "ChipBackground"
    property color legendaryColor: "#C9962B"
    property color eventPlayerColor: "#7B4FD6"
    signal clicked()
    implicitWidth: title.implicitWidth + 2 * Theme.spacingM
    implicitHeight: 28
    radius: height / 2
    color: Theme.primary
    AppText {
        objectName: "AwardChip"
        visible: false
    }
    AppText {
        id: title
        objectName: "AwardTitle"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
    }
    MouseArea { anchors.fill: parent; onClicked: chip.clicked() }
}

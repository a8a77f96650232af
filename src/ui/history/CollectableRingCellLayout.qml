import QtQuick
import XB.Ui

// One ring of the album, its picture over its name.
Card {
    id: cell
    property string lockedRingResKey: "rings_locked"
    property real lockedRingOpacity: 0.45

    Item {
        objectName: "CellCanvas"
        anchors.fill: parent
        Image {
            objectName: "RingImage"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacingL
            width: 132; height: 132
            sourceSize: Qt.size(160, 160)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        AppText {
            objectName: "RingName"
            property bool isLocked: true
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingL
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.spacingM
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.weight: isLocked ? Font.Normal : Font.Bold
            color: isLocked ? Theme.textSecondary : Theme.text
        }
    }
    TapArea { objectName: "CellButton"; tappable: false }
}

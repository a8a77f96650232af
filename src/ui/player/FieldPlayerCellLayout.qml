import QtQuick
import XB.Ui

// A spot on the field: a disc with the position, the batter's label below.
Item {
    id: cell
    property string position
    signal clicked()
    width: 140
    height: 70
    scale: area.pressed ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }

    Rectangle {
        objectName: "PositionCircle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 38; height: 38; radius: 19
        color: Theme.primary
        border.width: 2
        border.color: "white"
        AppText {
            objectName: "PositionLabel"
            anchors.centerIn: parent
            font.pixelSize: Theme.fontLabel
            font.capitalization: Font.AllUppercase
            color: "white"
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(cell.width, playerLabel.implicitWidth + 2 * Theme.spacingS)
        height: 24
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.55)
        visible: playerLabel.text.length > 0
        AppText {
            id: playerLabel
            objectName: "PlayerLabel"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, cell.width - 2 * Theme.spacingS)
            elide: Text.ElideRight
            font.pixelSize: Theme.fontOverline
            color: "white"
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
}

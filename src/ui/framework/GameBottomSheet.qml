import QtQuick
import XB.Ui

// A sheet rising from the bottom edge, hidden until its GameBottomSheet class
// shows it. Its content goes below the grab handle and title.
Item {
    id: sheet
    default property alias content: body.data
    property string title
    anchors.fill: parent
    // Above the screen's own raised parts, such as its toolbar.
    z: 100

    Scrim { objectName: "ScrimGroup" }
    Item {
        objectName: "FadeGroup"
        anchors.fill: parent
        visible: false
        opacity: 0
        Rectangle {
            id: panel
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: column.implicitHeight + Theme.spacingXl + Theme.spacingXxl
            color: Theme.card
            radius: Theme.radiusL
            // Square off the bottom corners.
            Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: Theme.radiusL; color: parent.color }
            // Taps on the panel stay on the panel.
            MouseArea { anchors.fill: parent }
            Column {
                id: column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spacingXl
                anchors.topMargin: Theme.spacingM
                spacing: Theme.spacingL
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40; height: 5; radius: 2.5
                    color: Theme.divider
                }
                AppText {
                    objectName: "SheetTitle"
                    width: parent.width
                    visible: text.length > 0
                    text: sheet.title
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                Column { id: body; width: parent.width; spacing: Theme.spacingS }
            }
        }
    }
}

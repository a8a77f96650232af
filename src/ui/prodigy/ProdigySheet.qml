import QtQuick
import XB.Ui

// A sheet of the prodigy screens rising from the bottom edge over a scrim;
// the screen opens it, a tap on the scrim or close() hides it.
Item {
    id: sheet
    default property alias content: body.data
    property string title
    property bool dismissable: true
    signal closed()
    anchors.fill: parent
    z: 100
    visible: false

    function open() { visible = true; panel.y = Qt.binding(function() { return sheet.height - panel.height }) }
    function close() { if (visible) { visible = false; closed() } }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: if (sheet.dismissable) sheet.close() }
    }
    Rectangle {
        id: panel
        width: parent.width
        height: column.implicitHeight + Theme.spacingXl + Theme.spacingXxl
        color: Theme.card
        radius: Theme.radiusL
        Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: Theme.radiusL; color: parent.color }
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacingXl
            anchors.topMargin: Theme.spacingM
            spacing: Theme.spacingL
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 5; radius: 2.5; color: Theme.divider }
            AppText {
                width: parent.width
                visible: text.length > 0
                text: sheet.title
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            Column { id: body; width: parent.width; spacing: Theme.spacingM }
        }
    }
}

import QtQuick
import XB.Ui

// Above everything while an online request runs: a spinner and what it waits for.
Item {
    objectName: "LoadingLayout"
    anchors.fill: parent
    visible: false
    opacity: 0
    z: 50
    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent }
    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingXxl, 280)
        height: spinnerColumn.implicitHeight + 2 * Theme.spacingXl
        radius: Theme.radiusL
        Column {
            id: spinnerColumn
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            spacing: Theme.spacingM
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40; height: 40; radius: 20
                color: "transparent"
                border.width: 4
                border.color: Theme.primary
                RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
                Rectangle { width: 12; height: 12; radius: 6; color: Theme.card; x: 28; y: 0 }
            }
            AppText {
                objectName: "LoadingText"
                width: parent.width
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
            }
        }
    }
}

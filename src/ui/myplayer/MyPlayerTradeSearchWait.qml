import QtQuick
import XB.Ui

// The modal wait of a trade search: it dims the whole screen, toolbar and
// back button included, and takes every touch until the search answers.
Item {
    id: wait
    property alias text: label.text
    anchors.fill: parent
    z: 200
    visible: false

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }
    Card {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.spacingXl
        height: column.implicitHeight + 2 * Theme.spacingXl
        radius: Theme.radiusL
        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: Theme.spacingXl
            spacing: Theme.spacingM
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingS
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        width: 10; height: 10; radius: 5
                        color: Theme.primary
                        SequentialAnimation on opacity {
                            running: wait.visible
                            loops: Animation.Infinite
                            PauseAnimation { duration: index * 150 }
                            NumberAnimation { from: 1; to: 0.3; duration: 450 }
                            NumberAnimation { from: 0.3; to: 1; duration: 450 }
                        }
                    }
                }
            }
            AppText {
                id: label
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
            }
        }
    }
}

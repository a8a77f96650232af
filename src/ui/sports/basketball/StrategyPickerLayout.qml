import QtQuick
import XB.Ui

// The strategies of one side and rank over the live game, the one in use
// marked. Its tabs (the team's strategy slots) are given by the host.
Item {
    id: picker
    property Component strategyCellTemplate: Component { StrategyCellLayout {} }
    default property alias tabs: tabRow.data
    anchors.fill: parent
    z: 120
    Rectangle {
        objectName: "StrategyPickerFadeGroup"
        anchors.fill: parent
        visible: false
        opacity: 0
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
        Card {
            anchors.fill: parent
            anchors.margins: Theme.spacingL
            anchors.topMargin: 72
            Column {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spacingL
                spacing: Theme.spacingM
                Item {
                    width: parent.width
                    height: 40
                    AppText {
                        objectName: "StrategyTitle"
                        anchors.left: parent.left
                        anchors.right: close.left
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        NumberAnimation on opacity {
                            objectName: "TitleAnimation"
                            running: false
                            from: 0; to: 1
                            duration: 250
                        }
                    }
                    AppButton {
                        id: close
                        objectName: "StrategyPickerCloseButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 96; height: 40
                        style: "quiet"
                        text: Translations.get("strategy_picker_close")
                    }
                }
                Row {
                    id: tabRow
                    width: parent.width
                    spacing: Theme.spacingXs
                }
            }
            Flickable {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacingL
                contentHeight: rows.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: rows
                    objectName: "StrategyPickerContent"
                    width: parent.width
                    spacing: Theme.spacingS
                    NumberAnimation on opacity {
                        objectName: "ContentAnimation"
                        running: false
                        from: 0; to: 1
                        duration: 250
                    }
                }
            }
        }
    }
}

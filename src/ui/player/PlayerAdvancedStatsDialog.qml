import QtQuick
import XB.Ui

// The advanced-statistics sheet of the player card: one line per figure,
// made from the cell template by its PlayerAdvancedStatsDialog class.
GameBottomSheet {
    title: Translations.get("player_advanced_title")

    Flickable {
        width: parent.width
        height: Math.min(lines.implicitHeight, 540)
        contentHeight: lines.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: lines
            objectName: "Content"
            width: parent.width
            property Component cellTemplate: Component {
                Item {
                    property alias text: line.text
                    width: lines.width
                    height: Theme.touchTarget - 8
                    AppText {
                        id: line
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.StyledText
                        font.pixelSize: Theme.fontBody
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                }
            }
        }
    }
}

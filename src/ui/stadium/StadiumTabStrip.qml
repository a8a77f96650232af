import QtQuick
import XB.Ui

// The tabs of a ballpark list screen under its toolbar: labels from a string
// array, a selector under the chosen one; scrolls when they do not fit.
Rectangle {
    id: strip
    property var labels: []
    property real tabWidth: 104
    signal tabClicked(int index)
    height: 48
    color: Theme.card
    z: 1

    Flickable {
        anchors.fill: parent
        contentWidth: Math.max(width, tabs.width)
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: tabs
            height: parent.height
            Repeater {
                model: strip.labels
                Item {
                    id: tab
                    objectName: "TabButton" + index
                    signal clicked()
                    onClicked: strip.tabClicked(index)
                    width: Math.max(strip.tabWidth, strip.width / Math.max(1, strip.labels.length))
                    height: strip.height
                    AppText {
                        objectName: "ToolbarItemLabel" + index
                        property bool selected: false
                        anchors.centerIn: parent
                        width: parent.width - Theme.spacingS
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                        font.weight: selected ? Font.ExtraBold : Font.DemiBold
                        font.capitalization: Font.AllUppercase
                        Behavior on color { ColorAnimation { duration: 350 } }
                    }
                    Rectangle {
                        objectName: "ToolbarItemSelector" + index
                        visible: false
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 2 * Theme.spacingM
                        height: 3
                        radius: 1.5
                        color: Theme.primary
                    }
                    MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
                    PlaySound { soundToPlay: FxManager.MENU_CLICK }
                }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}

import QtQuick
import XB.Ui

// The tabs of a ranking screen: a tapped tab asks the screen's controller
// to select it; "selected" is set by the controller.
Rectangle {
    id: bar
    property QtObject controller
    property var labels: []
    property alias selected: tabs.selected
    height: 44
    color: Theme.card
    Flickable {
        anchors.fill: parent
        contentWidth: tabs.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: tabs
            objectName: "Tabs"
            property int selected: 0
            height: parent.height
            Repeater {
                model: bar.labels
                Item {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: "Tab" + index
                    signal clicked()
                    onClicked: if (bar.controller) bar.controller.UpdateTabIndex(index)
                    width: tabLabel.implicitWidth + 2 * Theme.spacingL
                    height: tabs.height
                    MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
                    AppText {
                        id: tabLabel
                        anchors.centerIn: parent
                        text: tab.modelData
                        font.capitalization: Font.AllUppercase
                        font.pixelSize: Theme.fontLabel
                        font.weight: tabs.selected === tab.index ? Font.Bold : Font.Normal
                        color: tabs.selected === tab.index ? Theme.primary : Theme.text
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - Theme.spacingL
                        height: 3
                        radius: 1.5
                        color: Theme.primary
                        visible: tabs.selected === tab.index
                    }
                }
            }
        }
    }
}

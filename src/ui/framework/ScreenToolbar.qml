import QtQuick
import XB.Ui

// The bar at the top of a screen: the back button, the title and the
// screen's own actions on the right. A strip shown under the bar (the
// online screens' offline strip) takes its own room: the bar grows by
// `stripHeight`, so what is anchored under it moves down instead of being
// covered.
Rectangle {
    id: toolbar
    property string title
    property bool showBack: true
    property real stripHeight: 0
    readonly property int barHeight: 64
    default property alias actions: actionRow.data
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    height: barHeight + stripHeight
    color: Theme.header
    z: 2

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        height: toolbar.barHeight
    }

    Item {
        id: back
        objectName: "BackButton"
        signal clicked()
        visible: toolbar.showBack
        width: visible ? Theme.touchTarget : Theme.spacingS
        height: Theme.touchTarget
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingXs
        anchors.verticalCenter: bar.verticalCenter
        // A chevron pointing left.
        Rectangle {
            width: 12; height: 2.5; radius: 1.25
            color: Theme.textOnHeader
            x: 17; y: parent.height / 2 - 4.5
            rotation: -45
        }
        Rectangle {
            width: 12; height: 2.5; radius: 1.25
            color: Theme.textOnHeader
            x: 17; y: parent.height / 2 + 2.5
            rotation: 45
        }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }
    AppText {
        objectName: "ToolbarTitle"
        anchors.left: back.right
        anchors.right: actionRow.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: bar.verticalCenter
        text: toolbar.title
        color: Theme.textOnHeader
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: bar.verticalCenter
        spacing: Theme.spacingS
    }
}

import QtQuick
import XB.Ui

// A pill of the hub's counters row, with an unread dot.
Rectangle {
    id: button
    property string label
    property alias chip: dot
    default property alias extra: content.data
    signal clicked()
    width: content.width + labelText.implicitWidth + 2 * Theme.spacingM - 4 + (content.width > 0 && labelText.implicitWidth > 0 ? 6 : 0)
    height: 36
    radius: 18
    color: area.pressed ? Theme.cardRaised : Theme.card
    border.width: 1
    border.color: Theme.divider

    Row {
        anchors.centerIn: parent
        spacing: 6
        Row { id: content; anchors.verticalCenter: parent.verticalCenter; spacing: 5 }
        AppText {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
    }
    Rectangle {
        id: dot
        x: parent.width - 10
        y: -2
        width: 12
        height: 12
        radius: 6
        color: Theme.danger
        border.width: 2
        border.color: Theme.background
        visible: false
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
}

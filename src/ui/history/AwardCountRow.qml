import QtQuick
import XB.Ui

// One line of an awards card: what was won, and how many times.
Item {
    id: row
    property string label
    // The object names of the value and, when the code writes it, of the label.
    property string valueName
    property string labelName
    property bool showDivider: true
    width: parent ? parent.width : 320
    height: 40

    AppText {
        objectName: row.labelName
        anchors.left: parent.left
        anchors.right: value.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.label
        color: Theme.textSecondary
    }
    AppText {
        id: value
        objectName: row.valueName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
        visible: row.showDivider
    }
}

import QtQuick
import XB.Ui

// One line of a card: what it is on the left, its value on the right.
Item {
    property alias label: labelText.text
    property alias value: valueText
    width: parent ? parent.width : 300
    height: Math.max(labelText.implicitHeight, valueText.implicitHeight)
    AppText {
        id: labelText
        anchors.left: parent.left
        anchors.right: valueText.left
        anchors.rightMargin: Theme.spacingM
        color: Theme.textSecondary
    }
    AppText {
        id: valueText
        anchors.right: parent.right
        width: Math.min(implicitWidth, parent.width * 0.6)
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
    }
}

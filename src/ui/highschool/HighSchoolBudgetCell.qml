import QtQuick
import XB.Ui

// One line of the school budget: its label, the share with minus and plus,
// and an info button. The hub reads `value`; `readOnly` hides the buttons.
Item {
    id: cell
    property string label
    property int minimum: 1
    property int maximum: 5
    property int value: 1
    property bool readOnly: false
    width: parent ? parent.width : 320
    height: 44

    AppText {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: cell.label
        font.weight: Font.DemiBold
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingS
        Rectangle {
            objectName: "MinusButton"
            signal clicked()
            onClicked: if (cell.value > cell.minimum) cell.value -= 1
            visible: !cell.readOnly
            width: 32; height: 32; radius: 16
            color: Theme.cardRaised
            border.width: 1
            border.color: Theme.divider
            AppText { anchors.centerIn: parent; text: "−"; font.weight: Font.Bold; color: Theme.primary }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        AppText {
            objectName: "ValueLabel"
            width: 28
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: cell.value
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        Rectangle {
            objectName: "PlusButton"
            signal clicked()
            onClicked: if (cell.value < cell.maximum) cell.value += 1
            visible: !cell.readOnly
            width: 32; height: 32; radius: 16
            color: Theme.primary
            AppText { anchors.centerIn: parent; text: "+"; font.weight: Font.Bold; color: Theme.textOnPrimary }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            objectName: "InfoButton"
            signal clicked()
            width: 28; height: 28; radius: 14
            anchors.verticalCenter: parent.verticalCenter
            color: "transparent"
            border.width: 1
            border.color: Theme.textMuted
            AppText { anchors.centerIn: parent; text: "i"; color: Theme.textSecondary; font.weight: Font.Bold }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}

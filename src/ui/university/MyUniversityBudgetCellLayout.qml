import QtQuick
import XB.Ui

// One budget line of the own university: its name, a meter of five steps
// with the value, minus and plus, and an info button. Its
// MyUniversityBudgetCell class drives it.
Item {
    id: cell
    property string labelKey
    property string infoResKey: labelKey + "_info"
    property int maxBudget: 5
    width: parent ? parent.width : 340
    height: 58

    component StepButton: Rectangle {
        id: step
        property alias glyph: glyphText.text
        property bool enabled: true
        property bool filled: false
        signal clicked()
        width: 34; height: 34; radius: 17
        opacity: enabled ? 1 : 0.35
        color: filled ? Theme.primary : Theme.cardRaised
        border.width: filled ? 0 : 1
        border.color: Theme.divider
        AppText {
            id: glyphText
            anchors.centerIn: parent
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            color: step.filled ? Theme.textOnPrimary : Theme.primary
        }
        MouseArea { anchors.fill: parent; enabled: step.enabled; onClicked: step.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    Column {
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs + 2
        Row {
            spacing: Theme.spacingXs
            AppText {
                objectName: "BudgetLabel"
                anchors.verticalCenter: parent.verticalCenter
                font.weight: Font.DemiBold
            }
            Rectangle {
                objectName: "InfoButton"
                signal clicked()
                anchors.verticalCenter: parent.verticalCenter
                width: 18; height: 18; radius: 9
                color: "transparent"
                border.width: 1
                border.color: Theme.textMuted
                AppText { anchors.centerIn: parent; text: "i"; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption; font.weight: Font.Bold }
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.clicked() }
            }
        }
        Row {
            id: meter
            objectName: "BudgetProgressBar"
            property int value: 0
            property int maximum: cell.maxBudget
            spacing: 3
            Repeater {
                model: Math.max(1, meter.maximum)
                Rectangle {
                    y: (meter.height - height) / 2
                    width: 26; height: 8; radius: 4
                    color: index < meter.value ? Theme.primary : (Theme.dark ? "#2A3448" : "#E4E9F0")
                    Behavior on color { ColorAnimation { duration: 120 } }
                }
            }
            AppText {
                leftPadding: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                text: meter.value
                color: Theme.primary
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingS
        StepButton { objectName: "MinusButton"; glyph: "\u2212" }
        StepButton { objectName: "AddButton"; glyph: "+"; filled: true }
    }
}

import QtQuick
import XB.Ui

// The game's button: primary (filled), secondary (tinted) or quiet (text only).
Item {
    id: button
    property string text
    property string style: "primary"
    property bool enabled: true
    signal clicked()

    implicitWidth: Math.max(label.implicitWidth + 2 * Theme.spacingXl, 120)
    implicitHeight: Theme.buttonHeight
    opacity: enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.style === "primary" ? (area.pressed ? Theme.primaryPressed : Theme.primary)
             : button.style === "secondary" ? Theme.primarySoft
             : "transparent"
        border.width: button.style === "quiet" ? 0 : 0
        scale: area.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }
    }
    AppText {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.pixelSize: Theme.fontBody
        font.weight: Font.DemiBold
        color: button.style === "primary" ? Theme.textOnPrimary : Theme.primary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}

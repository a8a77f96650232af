import QtQuick
import XB.Ui

// One answer of the prodigy's dialogs: a full-width pill, the main one filled,
// the others tinted; a university's button takes the university's colour.
Rectangle {
    id: button
    property alias label: labelText
    property bool main: false
    property bool enabled: true
    property color tint: "transparent"
    readonly property bool tinted: tint.a > 0
    signal clicked()
    width: parent ? parent.width : 320
    height: Math.max(Theme.buttonHeight, labelText.implicitHeight + 2 * Theme.spacingM)
    radius: Theme.buttonHeight / 2
    color: tinted ? tint : main ? (area.pressed ? Theme.primaryPressed : Theme.primary) : Theme.primarySoft
    opacity: enabled ? 1 : 0.45
    scale: area.pressed ? 0.98 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }

    AppText {
        id: labelText
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXl
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontBody
        font.weight: Font.DemiBold
        color: button.tinted || button.main ? Theme.textOnPrimary : Theme.primary
    }
    MouseArea { id: area; anchors.fill: parent; enabled: button.enabled; onClicked: button.clicked() }
}

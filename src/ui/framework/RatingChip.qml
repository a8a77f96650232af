import QtQuick
import XB.Ui

// A rating in a coloured pill: green from 85, yellow from 70, orange from 55,
// red below.
Rectangle {
    property int value
    readonly property color tone: value >= 85 ? Theme.success : value >= 70 ? Theme.warning
                                : value >= 55 ? Theme.caution : Theme.danger
    implicitWidth: 44
    implicitHeight: 28
    radius: height / 2
    color: tone
    AppText {
        anchors.centerIn: parent
        text: parent.value
        color: "#FFFFFF"
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
    }
}

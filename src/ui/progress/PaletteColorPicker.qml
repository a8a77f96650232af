import QtQuick
import XB.Ui

// The colour chooser of the editors: the hue picker above a row of the
// user's own colours; a tap on one picks it.
Column {
    id: picker
    property var customPalette: []
    readonly property color color: hue.color
    function pick(c) { hue.pick(c) }
    spacing: Theme.spacingM

    HuePicker { id: hue; width: parent.width }
    Flow {
        width: parent.width
        spacing: Theme.spacingS
        visible: picker.customPalette.length > 0
        Repeater {
            model: picker.customPalette
            Rectangle {
                objectName: "PaletteSwatch" + index
                signal clicked()
                width: 32; height: 32; radius: 16
                color: modelData
                border.width: 2
                border.color: Theme.divider
                onClicked: picker.pick(modelData)
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}

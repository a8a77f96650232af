import QtQuick
import XB.Ui

// The catalogue's team colours as round swatches; a tap selects one and
// emits clicked(). The owner fills `model` with { name, code } entries.
Flow {
    id: swatches
    signal clicked()
    property var model: []
    property int currentIndex: -1
    spacing: Theme.spacingS
    Repeater {
        model: swatches.model
        Rectangle {
            objectName: "ColorSwatch" + index
            signal clicked()
            width: 34
            height: 34
            radius: 17
            color: modelData.code
            border.width: swatches.currentIndex === index ? 3 : 1
            border.color: swatches.currentIndex === index ? Theme.text : Theme.divider
            onClicked: { swatches.currentIndex = index; swatches.clicked() }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}

import QtQuick
import XB.Ui

// A colour chooser: a saturation and brightness square above a hue strip.
// `color` follows every drag; pick() sets it from outside.
Column {
    id: picker
    property real hue: 0.6
    property real saturation: 0.8
    property real value: 0.9
    readonly property color color: Qt.hsva(hue, saturation, value, 1)
    spacing: Theme.spacingM

    function pick(c) {
        hue = c.hsvHue < 0 ? 0 : c.hsvHue
        saturation = c.hsvSaturation
        value = c.hsvValue
    }

    Rectangle {
        id: square
        width: parent.width
        height: 150
        radius: Theme.radiusS
        color: Qt.hsva(picker.hue, 1, 1, 1)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FFFFFFFF" }
                GradientStop { position: 1; color: "#00FFFFFF" }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#FF000000" }
            }
        }
        Rectangle {
            x: picker.saturation * parent.width - width / 2
            y: (1 - picker.value) * parent.height - height / 2
            width: 22
            height: 22
            radius: 11
            color: picker.color
            border.width: 3
            border.color: "#FFFFFF"
        }
        MouseArea {
            anchors.fill: parent
            function place(mouse) {
                picker.saturation = Math.max(0, Math.min(1, mouse.x / width))
                picker.value = 1 - Math.max(0, Math.min(1, mouse.y / height))
            }
            onPressed: (mouse) => place(mouse)
            onPositionChanged: (mouse) => place(mouse)
        }
    }
    Rectangle {
        width: parent.width
        height: 24
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#FF0000" }
            GradientStop { position: 0.17; color: "#FFFF00" }
            GradientStop { position: 0.33; color: "#00FF00" }
            GradientStop { position: 0.5; color: "#00FFFF" }
            GradientStop { position: 0.67; color: "#0000FF" }
            GradientStop { position: 0.83; color: "#FF00FF" }
            GradientStop { position: 1.0; color: "#FF0000" }
        }
        Rectangle {
            x: picker.hue * parent.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 14
            color: Qt.hsva(picker.hue, 1, 1, 1)
            border.width: 3
            border.color: "#FFFFFF"
        }
        MouseArea {
            anchors.fill: parent
            function place(mouse) { picker.hue = Math.max(0, Math.min(0.999, mouse.x / width)) }
            onPressed: (mouse) => place(mouse)
            onPositionChanged: (mouse) => place(mouse)
        }
    }
}

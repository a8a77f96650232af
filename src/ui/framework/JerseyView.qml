import QtQuick
import XB.Ui

// A jersey in three layers and a pattern over the body in the sleeves'
// colour; its JerseyView class tints them.
Item {
    implicitWidth: 120
    implicitHeight: 120
    Icon { objectName: "JerseyBase"; anchors.fill: parent; name: "jersey_base"; color: "#FFFFFF" }
    Image {
        objectName: "JerseyPatterns"
        property int pattern: 0
        anchors.fill: parent
        sourceSize: Qt.size(width * 2, height * 2)
        source: pattern > 0 ? TeamVisuals.pictureSource("Jersey/jersey_pattern_" + pattern, colorLayer.color) : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Icon { id: colorLayer; objectName: "JerseyColor"; anchors.fill: parent; name: "jersey_color"; color: Theme.header }
    Icon { objectName: "JerseyAccent"; anchors.fill: parent; name: "jersey_accent"; color: Theme.accent }
}

import QtQuick
import XB.Ui

// One of the interface's flat icons in one colour.
Image {
    property string name
    property color color: "#FFFFFF"
    width: 24
    height: 24
    sourceSize: Qt.size(width * 2, height * 2)
    source: name.length > 0 ? TeamVisuals.iconSource(name, color) : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
}

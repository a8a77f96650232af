import QtQuick
import XB.Ui

// A city's backdrop, or the neutral night sky when the city has none.
Image {
    property string city
    property string customBackground
    sourceSize: Qt.size(width, height)
    source: TeamVisuals.backgroundSource(city, customBackground)
    fillMode: Image.PreserveAspectCrop
}

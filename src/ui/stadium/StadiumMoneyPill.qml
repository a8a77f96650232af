import QtQuick
import XB.Ui

// The ballpark's funds in the toolbar of its screens.
Rectangle {
    property alias label: money
    width: money.implicitWidth + 2 * Theme.spacingM
    height: 30
    radius: 15
    color: "#26FFFFFF"
    AppText {
        id: money
        anchors.centerIn: parent
        color: Theme.accent
        font.pixelSize: Theme.fontLabel
        font.weight: Font.ExtraBold
    }
}

import QtQuick
import XB.Ui

// The franchise points in the toolbar of the career's store screens.
Rectangle {
    property alias label: points
    width: row.implicitWidth + 2 * Theme.spacingM
    height: 30
    radius: 15
    color: "#26FFFFFF"
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacingXs
        AppText { id: points; color: Theme.accent; font.pixelSize: Theme.fontLabel; font.weight: Font.ExtraBold }
        AppText { text: Translations.get("my_player_points_short"); color: "#CCFFFFFF"; font.pixelSize: Theme.fontCaption; font.weight: Font.Bold; anchors.baseline: points.baseline }
    }
}

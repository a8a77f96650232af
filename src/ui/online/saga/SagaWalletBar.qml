import QtQuick
import XB.Ui

// The saga tokens and the saga energy, side by side on a tinted band.
Rectangle {
    id: bar
    property color tint: Theme.header
    width: parent ? parent.width : 360
    height: 52
    color: tint
    Row {
        anchors.centerIn: parent
        spacing: Theme.spacingXl
        Row {
            spacing: Theme.spacingS
            Rectangle {
                width: 22; height: 22; radius: 11
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.accent
                AppText { anchors.centerIn: parent; text: "S"; color: "#3A2A00"; font.pixelSize: Theme.fontCaption; font.weight: Font.Bold }
            }
            AppText {
                objectName: "SagaTokensLabel"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
        }
        Rectangle { width: 1; height: 24; color: Qt.rgba(1, 1, 1, 0.3); anchors.verticalCenter: parent.verticalCenter }
        AppText {
            objectName: "EnergyLabel"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnHeader
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
    }
}

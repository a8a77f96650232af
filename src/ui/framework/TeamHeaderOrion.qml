import QtQuick
import XB.Ui

// A team's header band; its TeamHeaderOrion class sets the colour, logo and name.
Item {
    implicitHeight: 150
    clip: true

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Theme.header
    }
    Image {
        objectName: "TeamLogoOverlay"
        width: parent.height * 1.5
        height: width
        x: parent.width - width * 0.62
        anchors.verticalCenter: parent.verticalCenter
        sourceSize: Qt.size(256, 256)
        opacity: 0.14
        smooth: true
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingL
        Image {
            objectName: "TeamLogo"
            width: 72
            height: 72
            sourceSize: Qt.size(144, 144)
            smooth: true
            mipmap: true
        }
        AppText {
            objectName: "TeamName"
            anchors.verticalCenter: parent.verticalCenter
            width: 240
            color: "#FFFFFF"
            font.pixelSize: Theme.fontTitle
            font.weight: Font.ExtraBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }
}

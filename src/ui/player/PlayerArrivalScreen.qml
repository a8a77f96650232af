import QtQuick
import XB.Ui

// A legendary player's arrival: the team colour under its city, two bands and
// a ring in that colour, the crest bursting in and the player's name below.
ScreenLayout {
    id: screen
    color: Theme.header
    property var teamDecorationBackgrounds: [topBand, bottomBand, crestRing]

    Rectangle {
        objectName: "TeamColorBackground"
        anchors.fill: parent
        color: Theme.header
    }
    Image {
        objectName: "TeamBackgroundImage"
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
        opacity: 0.3
    }
    Rectangle {
        id: topBand
        width: screen.width * 1.6
        height: 120
        x: -screen.width * 0.3
        y: screen.height * 0.12
        rotation: -18
        opacity: 0.55
    }
    Rectangle {
        id: bottomBand
        width: screen.width * 1.6
        height: 64
        x: -screen.width * 0.3
        y: screen.height * 0.78
        rotation: -18
        opacity: 0.4
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0.15) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.65) }
        }
    }

    Column {
        id: content
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.spacingXl
        width: parent.width - 2 * Theme.spacingXl
        spacing: Theme.spacingM

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("player_arrival_overline")
            color: Theme.accent
            font.pixelSize: Theme.fontLabel
            font.bold: true
            font.letterSpacing: 3
        }
        Item {
            id: crest
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200

            Rectangle {
                id: crestRing
                anchors.centerIn: parent
                width: 176
                height: 176
                radius: width / 2
                border.width: 6
                border.color: Qt.rgba(1, 1, 1, 0.85)
            }
            // Sparks thrown out from the crest when the screen opens.
            Item {
                id: burst
                objectName: "ExplosionParticles"
                anchors.centerIn: parent
                width: 0
                height: 0
                property real spread: 0
                Repeater {
                    model: 28
                    Rectangle {
                        readonly property real angle: index * 2 * Math.PI / 28
                        readonly property real reach: 120 + (index % 4) * 26
                        width: index % 3 === 0 ? 10 : 6
                        height: width
                        radius: width / 2
                        color: index % 2 === 0 ? Theme.accent : "#FFFFFF"
                        x: Math.cos(angle) * reach * burst.spread - width / 2
                        y: Math.sin(angle) * reach * burst.spread - height / 2
                        opacity: burst.spread > 0 ? 1 - burst.spread * 0.85 : 0
                    }
                }
            }
            Image {
                id: logo
                objectName: "TeamLogo"
                anchors.centerIn: parent
                width: 132
                height: 132
                sourceSize: Qt.size(width * 2, height * 2)
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                scale: 0.4
            }
        }
        AppText {
            objectName: "PlayerArrivalTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnHeader
            font.pixelSize: Theme.fontDisplay
            font.bold: true
            opacity: 0
            NumberAnimation on opacity { from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("player_arrival_joins")
            color: Qt.rgba(1, 1, 1, 0.8)
            font.pixelSize: Theme.fontBody
        }
        AppText {
            objectName: "TeamCity"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Qt.rgba(1, 1, 1, 0.85)
            font.pixelSize: Theme.fontHeadline
        }
        AppText {
            objectName: "TeamName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnHeader
            font.pixelSize: Theme.fontTitle
            font.bold: true
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 2
        }
    }

    AppButton {
        objectName: "BackButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXxl
        width: parent.width - 2 * Theme.spacingXl
        text: Translations.get("player_arrival_continue")
    }

    ParallelAnimation {
        running: true
        NumberAnimation { target: logo; property: "scale"; from: 0.4; to: 1; duration: 450; easing.type: Easing.OutBack }
        NumberAnimation { target: burst; property: "spread"; from: 0; to: 1; duration: 900; easing.type: Easing.OutQuad }
    }
}

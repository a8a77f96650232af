import QtQuick
import XB.Ui

// The floor the user stands on and the team that holds it, over the team's
// city. The team's colour comes through `tint` of the gradient, the badge
// and the band, which a theme change leaves alone.
Card {
    width: parent ? parent.width : 380
    height: 232
    clip: true
    TeamBackground {
        objectName: "CityBackground"
        anchors.fill: parent
    }
    Rectangle {
        id: shade
        objectName: "CityGradient"
        property color tint: Theme.header
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(shade.tint.r, shade.tint.g, shade.tint.b, 0.2) }
            GradientStop { position: 0.55; color: Qt.rgba(shade.tint.r, shade.tint.g, shade.tint.b, 0.55) }
            GradientStop { position: 1.0; color: Qt.darker(shade.tint, 2.2) }
        }
    }
    Rectangle {
        objectName: "TeamBand"
        property color tint: Theme.accent
        width: parent.width
        height: 6
        color: tint
    }
    Rectangle {
        objectName: "FloorBadge"
        property color tint: Theme.primary
        x: Theme.spacingL
        y: Theme.spacingL + 6
        width: 88
        height: 88
        radius: width / 2
        color: tint
        border.color: "#FFFFFF"
        border.width: 3
        Column {
            anchors.centerIn: parent
            AppText {
                objectName: "LevelLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                color: "#FFFFFF"
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Translations.get("tower_floor_caption")
                color: "#FFFFFF"
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
        }
    }
    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingM
        TeamLogo {
            id: logo
            objectName: "TeamLogo"
            width: 64
            height: 64
        }
        Column {
            width: parent.width - logo.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                width: parent.width
                text: Translations.get("tower_opponent_caption")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "TeamNameLabel"
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "#FFFFFF"
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
        }
    }
}

import QtQuick
import XB.Ui

// The opponent the server keeps for the user: its city behind it in its
// colour, its crest and name, and the health the user's games take off.
Card {
    id: card
    width: parent ? parent.width : 380
    height: 236
    clip: true
    Item {
        id: backdrop
        objectName: "OpponentBackground"
        property alias city: picture.city
        property color tint: Theme.danger
        anchors.top: parent.top
        width: parent.width
        height: 150
        TeamBackground {
            id: picture
            anchors.fill: parent
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.15) }
                GradientStop {
                    position: 1.0
                    color: Qt.rgba(backdrop.tint.r * 0.5, backdrop.tint.g * 0.5, backdrop.tint.b * 0.5, 0.9)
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
                objectName: "OpponentLogo"
                width: 64; height: 64
            }
            Column {
                width: parent.width - 64 - Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs
                AppText {
                    text: Translations.get("mp_ultimate_team_opponent")
                    color: "#E6FFFFFF"
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
                AppText {
                    objectName: "OpponentName"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
            }
        }
    }
    Column {
        x: Theme.spacingL
        y: 150 + Theme.spacingM
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingS
        Item {
            width: parent.width
            height: healthCaption.implicitHeight
            AppText {
                id: healthCaption
                text: "♥ " + Translations.get("mp_ultimate_team_health")
                color: Theme.danger
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "HealthLabel"
                anchors.right: parent.right
                textFormat: Text.PlainText
                font.weight: Font.Bold
            }
        }
        FillBar {
            objectName: "HealthBar"
            width: parent.width
            height: 12
            fillColor: Theme.danger
        }
    }
}

import QtQuick
import XB.Ui

// A message of the maker: a picture band with the logo, the title, the text
// and up to two buttons coloured by the message. Its texts are shown plain.
Item {
    id: popup
    anchors.fill: parent
    z: 110

    Scrim { objectName: "ScrimGroup"; visible: true; opacity: 1 }
    Item {
        objectName: "FadeGroup"
        anchors.fill: parent
        Card {
            id: card
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: band.height + column.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            clip: true
            Rectangle {
                id: band
                width: parent.width
                height: 132
                color: Theme.header
                radius: Theme.radiusL
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.radiusL; color: parent.color }
                Image {
                    objectName: "MessageBackground"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Qt.rgba(0.12, 0.39, 0.91, 0.55) }
                        GradientStop { position: 1.0; color: Qt.rgba(0.04, 0.08, 0.16, 0.35) }
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 76; height: 76; radius: 38
                    color: Theme.card
                    border.color: Theme.accent
                    border.width: 3
                    Image {
                        objectName: "MessageLogo"
                        anchors.centerIn: parent
                        width: 52; height: 52
                        fillMode: Image.PreserveAspectFit
                        source: TeamVisuals.iconSource("tab_online", Theme.primary)
                    }
                }
            }
            Column {
                id: column
                anchors.top: band.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingM
                AppText {
                    objectName: "MessageTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "MessageText"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textSecondary
                    lineHeight: 1.25
                }
                Item { width: 1; height: Theme.spacingXs }
                Repeater {
                    model: 2
                    Rectangle {
                        id: button
                        objectName: "MessageButton" + index
                        signal clicked()
                        width: parent.width
                        height: Theme.buttonHeight
                        radius: height / 2
                        color: "transparent"
                        Rectangle {
                            objectName: "MessageButtonBackground" + index
                            anchors.fill: parent
                            radius: parent.radius
                            // The message colours it; a plain value, so that no change of look undoes it.
                            color: "#1E63E9"
                            scale: area.pressed ? 0.97 : 1
                        }
                        AppText {
                            objectName: "MessageButtonText" + index
                            anchors.centerIn: parent
                            width: parent.width - 2 * Theme.spacingL
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            color: Theme.textOnPrimary
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.DemiBold
                        }
                        MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
                    }
                }
            }
        }
    }
}

import QtQuick
import XB.Ui

// A story event over the hub: the club's city and crest above the scene, then
// one button per choice; after the answer the consequence and what it gave.
Item {
    id: popup
    anchors.fill: parent
    visible: false
    z: 100

    Scrim { objectName: "ScrimGroup" }
    Item {
        objectName: "FadeGroup"
        anchors.fill: parent
        visible: false
        opacity: 0
        Card {
            id: card
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: Theme.spacingM + header.height + Theme.spacingL + column.implicitHeight + Theme.spacingXl
            radius: Theme.radiusL
            // Inset, so the photo's corners stay inside the card's rounded ones.
            Item {
                id: header
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.spacingM
                height: 132
                clip: true
                Image {
                    objectName: "EventTeamBackground"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Qt.rgba(0.04, 0.08, 0.16, 0.35) }
                        GradientStop { position: 1.0; color: Qt.rgba(0.04, 0.08, 0.16, 0.85) }
                    }
                }
                Image {
                    objectName: "EventTeamLogo"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.spacingL
                    width: 56
                    height: 56
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
                AppText {
                    objectName: "EventTitle"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 56 + 2 * Theme.spacingL
                    anchors.rightMargin: Theme.spacingL
                    anchors.bottomMargin: Theme.spacingL
                    color: "white"
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Column {
                id: column
                anchors.top: header.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.topMargin: Theme.spacingL
                anchors.leftMargin: Theme.spacingXl
                anchors.rightMargin: Theme.spacingXl
                spacing: Theme.spacingM
                AppText {
                    objectName: "EventText"
                    width: parent.width
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    color: Theme.textSecondary
                    lineHeight: 1.25
                }
                Item { width: 1; height: Theme.spacingS }
                AppButton { objectName: "ActionButton0"; width: parent.width }
                AppButton { objectName: "ActionButton1"; width: parent.width; style: "secondary" }
            }
        }
    }
}

import QtQuick
import XB.Ui

// The club's fans: their number, the bar toward the top level with the
// club's crest as its marker, the fan levels, the bonus and the trend.
Card {
    id: card
    height: column.height + 2 * Theme.spacingL

    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM

        SectionHeader { text: Translations.get("fans_title") }
        AppText {
            objectName: "FansLabel"
            font.pixelSize: Theme.fontTitle
            font.weight: Font.ExtraBold
        }
        Item {
            width: parent.width
            height: 36
            Rectangle {
                objectName: "PopularityProgressBar"
                property real progress: 0
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 10
                radius: 5
                color: Theme.cardRaised
                Rectangle {
                    width: parent.width * parent.progress
                    height: parent.height
                    radius: parent.radius
                    color: Theme.accent
                }
            }
            Rectangle {
                objectName: "TeamPopularityPoint"
                // In the card's units: 600 is the bar's whole length.
                property int markerX: 0
                x: parent.width * markerX / 600 - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 32; height: 32; radius: 16
                color: Theme.card
                border.width: 2
                border.color: Theme.accent
                Image {
                    objectName: "FansTeamIcon"
                    anchors.centerIn: parent
                    width: 24; height: 24
                    sourceSize: Qt.size(48, 48)
                    fillMode: Image.PreserveAspectFit
                    smooth: true; mipmap: true
                }
            }
        }
        Item {
            width: parent.width
            height: 16
            Repeater {
                model: 4
                AppText {
                    required property int index
                    objectName: "PopularityLevelLabel" + index
                    x: Math.min(parent.width - width, Math.max(0, parent.width * index * 66 / 200 - width / 2))
                    text: Translations.array("fans_levels")[index] || ""
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.Bold
                }
            }
        }
        AppText {
            objectName: "CurrentBonusLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.success
            font.weight: Font.Bold
        }
        AppText {
            objectName: "FansTrendLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }
}

import QtQuick
import XB.Ui

// A scout's way to his next level: a bar and what he still needs, or the
// notice that he can level up.
Card {
    height: column.height + 2 * Theme.spacingL
    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        SectionHeader { text: Translations.get("scout_next_level_title") }
        Column {
            objectName: "ProgressBar"
            width: parent.width
            spacing: Theme.spacingS
            Rectangle {
                width: parent.width
                height: 10
                radius: 5
                color: Theme.cardRaised
                Rectangle {
                    objectName: "NextLevelProgressBar"
                    property real progress: 0
                    width: parent.width * Math.max(0, Math.min(1, progress))
                    height: parent.height
                    radius: parent.radius
                    color: Theme.primary
                }
            }
            AppText {
                objectName: "NextLevelLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
            }
        }
        Row {
            objectName: "LevelUpAvailable"
            visible: false
            spacing: Theme.spacingS
            Rectangle {
                width: 28; height: 28; radius: 14
                color: Theme.success
                AppText { anchors.centerIn: parent; text: "\u2191"; color: "white"; font.weight: Font.ExtraBold }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: Translations.get("scout_level_up_ready")
                color: Theme.success
                font.weight: Font.Bold
            }
        }
    }
}

import QtQuick
import XB.Ui

// One category of achievements: its title, what is unlocked of it, and its cells.
Card {
    id: card
    property int achievementCategory: 0
    property string title
    property string glyph: "star"
    height: content.y + content.implicitHeight + Theme.spacingM

    TrophyGlyph {
        id: badge
        x: Theme.spacingL
        y: Theme.spacingL
        width: 28; height: 28
        kind: card.glyph
        color: Theme.accent
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        y: Theme.spacingL - 2
        AppText {
            objectName: "CardTitle"
            width: parent.width
            text: card.title
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            objectName: "CardSubtitle"
            width: parent.width
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
    }
    Column {
        id: content
        objectName: "Content"
        x: Theme.spacingS
        y: badge.y + 52
        width: parent.width - 2 * Theme.spacingS
    }
}

import QtQuick
import XB.Ui

// The banner of a freshly unlocked achievement, dropped in at the top of the
// hub. Its class hides it after a while, or at once; a tap on it leads to
// the achievements.
Item {
    id: banner
    width: parent ? parent.width : 412
    height: card.height + 2 * Theme.spacingM

    Rectangle {
        id: card
        objectName: "AchievementCard"
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        height: 72
        radius: Theme.radiusL
        color: Theme.header
        border.width: 2
        border.color: Theme.accent

        // The badge of the achievements list, always in its won look.
        Rectangle {
            id: badge
            objectName: "AchievementIcon"
            property string icon
            x: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44; radius: 22
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
            TrophyGlyph {
                anchors.centerIn: parent
                width: 26; height: 26
                kind: "medal"
                color: Theme.accent
            }
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                width: parent.width
                text: Translations.get("achievement_banner_title")
                color: Theme.accent
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
            }
            AppText {
                objectName: "AchievementName"
                width: parent.width
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
        }
        TapArea { objectName: "AchievementBannerButton" }
    }

    // Drops in from above the screen's edge as it is made.
    ParallelAnimation {
        running: true
        NumberAnimation { target: card; property: "y"; from: -card.height; to: Theme.spacingM; duration: 300; easing.type: Easing.OutBack }
        NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    ParallelAnimation {
        objectName: "HideAnimation"
        NumberAnimation { target: card; property: "y"; to: -card.height; duration: 250; easing.type: Easing.InQuad }
        NumberAnimation { target: card; property: "opacity"; to: 0; duration: 250 }
    }
}

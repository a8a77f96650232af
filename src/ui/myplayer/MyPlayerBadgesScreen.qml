import QtQuick
import XB.Ui

// The franchise player's badges. Its MyPlayerBadgesScreen class adds one
// card per category that applies to the player.
ScreenLayout {
    id: screen
    property Component badgeCategoryTemplate: Component { MyPlayerBadgeCategoryCell {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_badges_title")
    }

    Card {
        id: summary
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingL
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        height: 76
        Column {
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText { text: Translations.get("my_player_badges_won"); color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
            AppText { objectName: "BadgesCountLabel"; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold; color: Theme.accent }
        }
        AppText {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.5
            horizontalAlignment: Text.AlignRight
            text: Translations.get("my_player_badges_hint")
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.WordWrap
        }
    }

    Flickable {
        id: scroller
        anchors.top: summary.bottom
        anchors.topMargin: Theme.spacingXs
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column { id: list; objectName: "Content"; width: scroller.width }
    }
}

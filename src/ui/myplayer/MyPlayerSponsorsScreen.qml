import QtQuick
import XB.Ui

// The sponsors the franchise player may sign. Its MyPlayerSponsorsScreen
// class lists them; a tap on an open one signs it.
ScreenLayout {
    id: screen
    property Component sponsorTemplate: Component { MyPlayerSponsorCell {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_sponsors_title")
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: list
            width: scroller.width
            topPadding: Theme.spacingS
            AppText {
                x: Theme.spacingL + Theme.spacingXs
                width: parent.width - 2 * x
                topPadding: Theme.spacingS
                bottomPadding: Theme.spacingXs
                text: Translations.get("my_player_sponsors_intro")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
                wrapMode: Text.WordWrap
            }
            Column { objectName: "Content"; width: parent.width }
        }
    }
}

import QtQuick
import XB.Ui

// A player's past seasons, newest first, with a row that reaches further
// back while older seasons hold him. Its PlayerHistoryScreen class fills it.
ScreenLayout {
    id: screen
    property Component seasonHistoryCellTemplate: Component { PlayerHistorySeasonCell {} }
    property Component loadMoreCellTemplate: Component {
        Item {
            width: parent ? parent.width : 380
            height: Theme.buttonHeight + Theme.spacingS
            AppButton {
                objectName: "LoadMoreButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: parent.width
                style: "secondary"
                text: Translations.get("history_player_load_more")
            }
        }
    }

    ScreenToolbar {
        id: toolbar
        objectName: "Toolbar"
    }

    Flickable {
        id: scroller
        objectName: "HistoryScroller"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroller.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }

    Card {
        objectName: "EmptyHistoryCard"
        visible: false
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        height: emptyText.implicitHeight + 2 * Theme.spacingXl
        AppText {
            id: emptyText
            objectName: "EmptyHistoryText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
        }
    }
}

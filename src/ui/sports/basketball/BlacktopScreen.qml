import QtQuick
import XB.Ui

// Street games: pick a team and play it to 21 with your starters.
ScreenLayout {
    property Component blackTopCellTemplate: Component { BlacktopCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("blacktop_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + Theme.spacingXl
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            AppText {
                width: parent.width
                text: Translations.get("blacktop_subtitle")
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontBody
                color: Theme.textSecondary
            }
            Column {
                objectName: "Content"
                width: parent.width
                spacing: Theme.spacingM
            }
        }
    }
}

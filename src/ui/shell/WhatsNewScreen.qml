import QtQuick
import XB.Ui

// The latest news of the game, one card each, under a loading note.
ScreenLayout {
    id: screen

    property Component newsCellTemplate: Component {
        Card {
            width: parent ? parent.width : 360
            height: column.implicitHeight + 2 * Theme.spacingL
            Rectangle { width: 5; height: parent.height - 2 * Theme.radiusM; y: Theme.radiusM; color: Theme.accent }
            Column {
                id: column
                x: Theme.spacingL + 5
                y: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL - 5
                spacing: Theme.spacingS
                AppText {
                    objectName: "NewsTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "NewsText"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    color: Theme.textSecondary
                    lineHeight: 1.25
                }
            }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("whats_new_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: list
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }
    AppText {
        objectName: "LoadingLayout"
        anchors.centerIn: parent
        text: Translations.get("whats_new_loading")
        color: Theme.textSecondary
    }
}

import QtQuick
import XB.Ui

// The league's social feed in full, newest first, with the way to post.
ScreenLayout {
    id: screen
    property int messagesToDisplay: 24
    property Component personaCellTemplate: Component { FeedPostCell {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("persona_title")
        ToolbarAction {
            objectName: "WritePostButton"
            label: Translations.get("persona_write")
        }
    }
    Flickable {
        objectName: "PersonaScroll"
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: feedCard.height + 2 * Theme.spacingL
        clip: true

        Card {
            id: feedCard
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            height: Math.max(content.implicitHeight, emptyView.visible ? emptyView.height : 0) + Theme.spacingS
            Column {
                id: content
                objectName: "Content"
                y: Theme.spacingXs
                width: parent.width
            }
            AppText {
                id: emptyView
                objectName: "EmptyView"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: 72
                visible: false
                text: Translations.get("feed_card_empty")
                color: Theme.textMuted
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    GameBottomSheet {
        id: bioSheet
        objectName: "PersonaBioDialog"
        property string authorBio
        AppText {
            objectName: "PersonaBio"
            width: parent.width
            text: bioSheet.authorBio
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: Theme.textSecondary
            lineHeight: 1.2
        }
    }
}

import QtQuick
import XB.Ui

// One letter in a friend's conversation: a bubble with its author, the
// friend's on the left, the player's own on the right.
Item {
    id: cell
    property string text
    property string author
    property bool isFromPlayer: false
    width: ListView.view ? ListView.view.width : 0
    height: bubble.height + Theme.spacingS

    Rectangle {
        id: bubble
        anchors.left: cell.isFromPlayer ? undefined : parent.left
        anchors.right: cell.isFromPlayer ? parent.right : undefined
        width: Math.round(parent.width * 0.86)
        height: column.implicitHeight + 2 * Theme.spacingM
        radius: Theme.radiusM
        color: cell.isFromPlayer ? Theme.primary : Theme.card
        border.width: Theme.dark || cell.isFromPlayer ? 0 : 1
        border.color: Theme.divider
        Column {
            id: column
            x: Theme.spacingM
            y: Theme.spacingM
            width: parent.width - 2 * Theme.spacingM
            spacing: 2
            AppText {
                objectName: "MessageAuthor"
                text: cell.author
                textFormat: Text.PlainText
                color: cell.isFromPlayer ? Theme.textOnPrimary : Theme.primary
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
            }
            AppText {
                objectName: "MessageText"
                width: parent.width
                text: cell.text
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                color: cell.isFromPlayer ? Theme.textOnPrimary : Theme.text
            }
        }
    }
}

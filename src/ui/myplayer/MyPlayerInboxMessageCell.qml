import QtQuick
import XB.Ui

// One letter in a friend's conversation: a bubble with its author.
Item {
    id: cell
    property string text
    property string author
    width: ListView.view ? ListView.view.width : 0
    height: bubble.height + Theme.spacingS

    Rectangle {
        id: bubble
        width: Math.round(parent.width * 0.86)
        height: column.implicitHeight + 2 * Theme.spacingM
        radius: Theme.radiusM
        color: Theme.card
        border.width: Theme.dark ? 0 : 1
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
                color: Theme.primary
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
            }
        }
    }
}

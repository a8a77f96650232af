import QtQuick
import XB.Ui

// One bubble of the manager talk: the player's own on the right in the
// primary colour, the manager's on the left on the card colour.
Item {
    id: bubble
    property bool fromPlayer: false
    width: parent ? parent.width : 0
    height: body.height + Theme.spacingS
    Rectangle {
        id: body
        objectName: "MessageBodyBackgroundColor"
        anchors.right: bubble.fromPlayer ? parent.right : undefined
        anchors.left: bubble.fromPlayer ? undefined : parent.left
        width: Math.min(bubble.width * 0.8, Math.max(message.implicitWidth, author.implicitWidth) + 2 * Theme.spacingL)
        height: author.implicitHeight + message.implicitHeight + 2 * Theme.spacingM + Theme.spacingXs
        radius: Theme.radiusM
        color: bubble.fromPlayer ? Theme.primary : Theme.card
        border.width: bubble.fromPlayer ? 0 : 1
        border.color: Theme.divider
        AppText {
            id: author
            objectName: "MessageAuthor"
            x: Theme.spacingL; y: Theme.spacingM
            width: parent.width - 2 * Theme.spacingL
            textFormat: Text.PlainText
            color: bubble.fromPlayer ? Qt.rgba(1, 1, 1, 0.8) : Theme.primary
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Bold
        }
        AppText {
            id: message
            objectName: "MessageText"
            anchors.top: author.bottom
            anchors.topMargin: Theme.spacingXs
            x: Theme.spacingL
            width: Math.min(implicitWidth, bubble.width * 0.8 - 2 * Theme.spacingL)
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            lineHeight: 1.15
            color: bubble.fromPlayer ? Theme.textOnPrimary : Theme.text
        }
    }
}

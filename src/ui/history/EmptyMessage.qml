import QtQuick
import XB.Ui

// The centred note a trophy-room screen shows when it has nothing yet.
Column {
    property alias text: message.text
    property alias glyph: badge.text
    anchors.centerIn: parent
    width: parent.width - 2 * Theme.spacingXxl
    spacing: Theme.spacingM
    visible: false
    AppText {
        id: badge
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "★"
        font.pixelSize: 44
        color: Theme.textMuted
    }
    AppText {
        id: message
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
    }
}

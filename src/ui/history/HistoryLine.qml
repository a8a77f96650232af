import QtQuick
import XB.Ui

// One line of a season card: styled text that takes no room when empty.
AppText {
    width: parent ? parent.width : 300
    visible: text.length > 0
    wrapMode: Text.WordWrap
    textFormat: Text.StyledText
    font.pixelSize: Theme.fontLabel
    lineHeight: 1.1
}

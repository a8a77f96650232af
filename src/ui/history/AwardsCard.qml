import QtQuick
import XB.Ui

// A titled card of the trophy room holding its award lines.
Card {
    property string title
    default property alias rows: content.data
    width: parent ? parent.width : 360
    height: header.height + content.implicitHeight + Theme.spacingL + Theme.spacingS
    SectionHeader {
        id: header
        x: Theme.spacingL
        y: Theme.spacingL
        text: parent.title
    }
    Column {
        id: content
        x: Theme.spacingL
        y: header.y + header.height + Theme.spacingXs
        width: parent.width - 2 * Theme.spacingL
    }
}

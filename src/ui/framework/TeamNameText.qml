import QtQuick
import XB.Ui

// A club's whole name on one line, or its short form when the whole name
// would not fit: a club's name is never cut off. In a list, the widest whole
// name of the list decides for every row, so the rows share one form.
AppText {
    id: label
    property string fullName
    property string shortName
    property real widestPeerWidth: 0
    readonly property bool fitsWhole: Math.max(fullMetrics.advanceWidth, widestPeerWidth) <= width
    text: fitsWhole || shortName.length === 0 ? fullName : shortName

    TextMetrics {
        id: fullMetrics
        font: label.font
        text: label.fullName
    }
}

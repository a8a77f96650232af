import QtQuick
import XB.Ui

// A club's whole name on one line, or its city alone when the whole name
// would not fit: a club's name is never cut off.
AppText {
    id: label
    property string fullName
    property string shortName
    readonly property bool fitsWhole: fullMetrics.advanceWidth <= width
    text: fitsWhole || shortName.length === 0 ? fullName : shortName

    TextMetrics {
        id: fullMetrics
        font: label.font
        text: label.fullName
    }
}

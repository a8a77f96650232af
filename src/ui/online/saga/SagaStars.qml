import QtQuick
import XB.Ui

// A row of stars (three unless told), the first `lit` of them golden.
Row {
    property int lit: 0
    property int total: 3
    property int size: 18
    spacing: 2
    Repeater {
        model: total
        delegate: AppText {
            required property int index
            objectName: "Star" + index
            text: "★"
            visible: true
            opacity: index < lit ? 1 : 0.25
            color: index < lit ? Theme.accent : Theme.textMuted
            font.pixelSize: size
        }
    }
}

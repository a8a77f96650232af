import QtQuick
import XB.Ui

// The round mark of a choice on the own-university screen: an empty ring
// until the cell shows its status disc over it.
Rectangle {
    width: 30; height: 30; radius: 15
    color: "transparent"
    border.width: 2
    border.color: Theme.divider
}

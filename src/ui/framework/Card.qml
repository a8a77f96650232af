import QtQuick
import XB.Ui

// A raised surface that groups one topic of a screen.
Rectangle {
    color: Theme.card
    radius: Theme.radiusM
    border.width: Theme.dark ? 1 : 0
    border.color: Theme.divider
}

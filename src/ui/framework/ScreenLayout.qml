import QtQuick
import XB.Ui

// The root of every screen's layout: fills the screen stack in the theme's
// background. The stack fades it in and hides it while it is covered.
Rectangle {
    anchors.fill: parent
    color: Theme.background
}

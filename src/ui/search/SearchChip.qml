import QtQuick
import XB.Ui

// A filter or sort toggle of the player search. An exclusive chip turns its
// exclusive siblings off and stays on when tapped again; any other chip
// flips, before its screen hears the tap.
Rectangle {
    id: chip
    property bool checked: false
    property bool exclusive: true
    property string text
    signal clicked()
    width: label.implicitWidth + 2 * Theme.spacingM
    height: 34
    radius: 17
    color: checked ? Theme.primary : (area.pressed ? Theme.cardRaised : Theme.card)
    border.width: checked ? 0 : 1
    border.color: Theme.divider
    Behavior on color { ColorAnimation { duration: 150 } }
    AppText {
        id: label
        anchors.centerIn: parent
        text: chip.text
        color: chip.checked ? Theme.textOnPrimary : Theme.text
        font.pixelSize: Theme.fontLabel
        font.weight: chip.checked ? Font.Bold : Font.DemiBold
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    // The chip's own state changes first; its screen's handlers run after.
    onClicked: {
        if (!exclusive) {
            checked = !checked
        } else if (parent) {
            for (let i = 0; i < parent.children.length; ++i) {
                const sibling = parent.children[i]
                if (sibling !== chip && sibling.exclusive === true) sibling.checked = false
            }
            checked = true
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: chip.clicked() }
    PlaySound { soundToPlay: FxManager.CLICK }
}

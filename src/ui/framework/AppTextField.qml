import QtQuick
import QtQuick.Controls.Basic
import XB.Ui

// The game's one-line text input.
TextField {
    implicitHeight: Theme.buttonHeight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textMuted
    selectByMouse: true
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    background: Rectangle {
        radius: Theme.radiusS
        color: Theme.cardRaised
        border.width: parent.activeFocus ? 2 : 1
        border.color: parent.activeFocus ? Theme.primary : Theme.divider
    }
}

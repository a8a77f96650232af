import QtQuick
import XB.Ui

// A label in the game's type: body size and text colour unless told otherwise.
Text {
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    elide: Text.ElideRight
    wrapMode: Text.NoWrap
}

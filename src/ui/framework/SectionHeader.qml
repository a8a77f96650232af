import QtQuick
import XB.Ui

// The small capital heading above a group of a screen's content.
AppText {
    font.pixelSize: Theme.fontOverline
    font.weight: Font.Bold
    font.letterSpacing: 1.2
    font.capitalization: Font.AllUppercase
    color: Theme.textSecondary
}

import QtQuick
import XB.Ui

// A dialog of one title and one text, set on its root by the screen.
GamePopup {
    id: popup
    property string text
    AppText {
        width: parent.width
        text: popup.text
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        lineHeight: 1.2
    }
    AppButton {
        objectName: "CloseButton"
        width: parent.width
        style: "secondary"
        text: Translations.get("front_office_close")
    }
}

import QtQuick
import XB.Ui

// The welcome of a new coach on his first visit to the hub. Closing it
// starts the first steps.
GamePopup {
    title: Translations.get("new_player_title")
    z: 100

    AppText {
        width: parent.width
        text: Translations.get("new_player_text")
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.2
    }
    AppButton {
        objectName: "NewPlayerCloseButton"
        width: parent.width
        text: Translations.get("new_player_start")
    }
}

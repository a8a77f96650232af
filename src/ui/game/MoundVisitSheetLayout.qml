import QtQuick
import XB.Ui

// What the pitcher says when the coach walks out, and his pitch count.
GameBottomSheet {
    title: Translations.get("game_mound_visit")
    AppText {
        objectName: "MoundVisitText"
        width: parent.width
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
        font.italic: true
    }
    AppText {
        objectName: "MoundVisitPitchesCount"
        width: parent.width
        font.pixelSize: Theme.fontLabel
        font.weight: Font.DemiBold
        color: Theme.textSecondary
    }
    AppButton {
        objectName: "MoundVisitBackButton"
        width: parent.width
        text: Translations.get("game_mound_visit_done")
    }
}

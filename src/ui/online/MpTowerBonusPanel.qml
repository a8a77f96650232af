import QtQuick
import XB.Ui

// What the bonus just taken brings.
GamePopup {
    objectName: "BonusPanel"
    title: Translations.get("tower_bonus_done_title")
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "▲"
        color: Theme.accent
        font.pixelSize: 40
    }
    AppText {
        objectName: "BonusPanelText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.DemiBold
    }
    AppButton {
        objectName: "CloseBonusPanelButton"
        width: parent.width
        text: Translations.get("mp_profile_close")
    }
}

import QtQuick
import XB.Ui

// What tower money is for, with the amount the user holds.
GamePopup {
    objectName: "MoneyPanel"
    title: Translations.get("tower_money_title")
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacingS
        AppText {
            text: "◆"
            color: Theme.accent
            font.pixelSize: Theme.fontDisplay
        }
        AppText {
            objectName: "MoneyPanelAmount"
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.Bold
        }
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: Translations.get("tower_money_text")
    }
    AppButton {
        objectName: "CloseMoneyButton"
        width: parent.width
        text: Translations.get("mp_profile_close")
    }
}

import QtQuick
import XB.Ui

// A building's upgrade: its price, what it brings, and the confirm action.
GameBottomSheet {
    title: Translations.get("mp_ballpark_upgrade_title")
    AppText {
        objectName: "UpgradePriceLabel"
        width: parent.width
        textFormat: Text.PlainText
        color: ColorUtils.leagueGoldColor
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    AppText {
        objectName: "UpgradeHintLabel"
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
    }
    Item { width: 1; height: Theme.spacingS }
    AppButton {
        objectName: "UpgradeConfirmButton"
        width: parent.width
        text: Translations.get("mp_ballpark_upgrade_confirm")
    }
    AppButton {
        objectName: "UpgradeCancelButton"
        width: parent.width
        style: "quiet"
        text: Translations.get("mp_ballpark_upgrade_cancel")
    }
}

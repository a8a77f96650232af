import QtQuick
import XB.Ui

// The bonus choice a bonus floor asks for, each bonus with its price.
GamePopup {
    objectName: "BonusSheet"
    title: Translations.get("tower_bonus_title")
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: Translations.get("tower_bonus_text")
    }
    MpTowerBonusChoice {
        objectName: "BonusChoice0"
        glyph: "+"
        title: Translations.get("tower_bonus_energy_title")
        detail: Translations.get("tower_bonus_energy_detail")
        price.objectName: "BonusPrice0"
    }
    MpTowerBonusChoice {
        objectName: "BonusChoice1"
        glyph: "×"
        title: Translations.get("tower_bonus_multiplier_title")
        detail: Translations.get("tower_bonus_multiplier_detail")
        price.objectName: "BonusPrice1"
    }
    MpTowerBonusChoice {
        objectName: "BonusChoice2"
        glyph: "★"
        title: Translations.get("tower_bonus_both_title")
        detail: Translations.get("tower_bonus_both_detail")
        price.objectName: "BonusPrice2"
    }
    AppButton {
        objectName: "CloseBonusSheetButton"
        width: parent.width
        text: Translations.get("tower_bonus_later")
    }
}

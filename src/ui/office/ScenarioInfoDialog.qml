import QtQuick
import XB.Ui

// The running career's scenario: its story, its season limit and what wins it.
GamePopup {
    AppText {
        objectName: "ScenarioDescription"
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        lineHeight: 1.2
    }
    AppText {
        objectName: "TimeLimitedLabel"
        width: parent.width
        visible: false
        wrapMode: Text.WordWrap
        font.weight: Font.DemiBold
    }
    AppText {
        objectName: "VictoryConditionsLabel"
        width: parent.width
        visible: false
        wrapMode: Text.WordWrap
        font.weight: Font.DemiBold
        color: Theme.primary
    }
    AppButton {
        objectName: "CloseButton"
        width: parent.width
        style: "secondary"
        text: Translations.get("front_office_close")
    }
}

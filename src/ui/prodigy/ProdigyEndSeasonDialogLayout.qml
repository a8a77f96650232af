import QtQuick
import XB.Ui

// The end of a school year: its story and up to three decisions.
GameBottomSheet {
    title: Translations.get("prodigy_end_season_title")
    AppText {
        objectName: "MainText"
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: Theme.textSecondary
        lineHeight: 1.15
    }
    Item { width: 1; height: Theme.spacingXs }
    Repeater {
        model: 3
        ProdigyChoiceButton {
            required property int index
            objectName: "ActionButton" + index
            label.objectName: "ActionButtonText" + index
            main: index === 0
            visible: false
        }
    }
}

import QtQuick
import XB.Ui

// Renames a ballpark and its director; both names are typed, capped and cleaned.
GameBottomSheet {
    AppText {
        objectName: "DialogTitle"
        width: parent.width
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    AppText {
        width: parent.width
        text: Translations.get("stadium_rename_name")
        color: Theme.textSecondary
        font.pixelSize: Theme.fontLabel
        font.weight: Font.DemiBold
    }
    AppTextField {
        objectName: "NameInput"
        width: parent.width
        maximumLength: 48
        placeholderText: Translations.get("stadium_rename_name_hint")
    }
    AppText {
        width: parent.width
        text: Translations.get("stadium_rename_director")
        color: Theme.textSecondary
        font.pixelSize: Theme.fontLabel
        font.weight: Font.DemiBold
    }
    AppTextField {
        objectName: "DirectorNameInput"
        width: parent.width
        maximumLength: 48
        placeholderText: Translations.get("stadium_rename_director_hint")
    }
    Item { width: 1; height: Theme.spacingS }
    AppButton {
        objectName: "ValidateButton"
        width: parent.width
        text: Translations.get("stadium_rename_validate")
    }
}

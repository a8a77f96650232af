import QtQuick
import XB.Ui

// Renames the prodigy and his entourage.
GamePopup {
    title: Translations.get("prodigy_rename_title")

    component NameField: Column {
        property alias caption: captionText.text
        property alias text: field.text
        width: parent ? parent.width : 320
        spacing: Theme.spacingXs
        AppText { id: captionText; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption; font.weight: Font.DemiBold }
        AppTextField { id: field; width: parent.width; maximumLength: 24 }
    }

    NameField { objectName: "NameInput"; caption: Translations.get("prodigy_create_first_name") }
    NameField { objectName: "LastNameInput"; caption: Translations.get("prodigy_create_last_name") }
    NameField { objectName: "BestFriendNameInput"; caption: Translations.get("prodigy_rename_best_friend") }
    NameField { objectName: "GirlfriendNameInput"; caption: Translations.get("prodigy_rename_partner") }
    AppText {
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
        text: Translations.get("prodigy_rename_hint")
    }
    Row {
        width: parent.width
        spacing: Theme.spacingM
        AppButton { objectName: "RenameCancelButton"; width: (parent.width - Theme.spacingM) / 2; style: "secondary"; text: Translations.get("cancel") }
        AppButton { objectName: "RenameValidateButton"; width: (parent.width - Theme.spacingM) / 2; text: Translations.get("prodigy_rename_validate") }
    }
}

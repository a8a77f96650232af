import QtQuick
import XB.Ui

// The rename sheet of the player card: name, jersey number, nickname and the
// picture address. Its PlayerRenameDialog class fills it and checks the input.
GameBottomSheet {
    title: ""

    component FieldLabel: AppText {
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
    }

    Column {
        width: parent.width
        spacing: Theme.spacingS
        AppText {
            objectName: "DialogTitle"
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: Theme.fontTitle
            font.weight: Font.ExtraBold
        }
        Item { width: 1; height: Theme.spacingXs }
        FieldLabel { text: Translations.get("player_rename_name") }
        AppTextField { objectName: "NameInput"; width: parent.width }
        Column {
            width: parent.width
            spacing: Theme.spacingS
            visible: jersey.visible
            FieldLabel { text: Translations.get("player_rename_jersey") }
        }
        AppTextField {
            id: jersey
            objectName: "JerseyInput"
            width: parent.width
            maximumLength: 3
            inputMethodHints: Qt.ImhDigitsOnly
        }
        FieldLabel { text: Translations.get("player_rename_nickname"); visible: nickname.visible || nicknameHint.visible }
        AppTextField { id: nickname; objectName: "NicknameInput"; width: parent.width }
        AppText {
            id: nicknameHint
            objectName: "NicknameErrorHint"
            width: parent.width
            visible: false
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            text: Translations.get("player_rename_nickname_locked")
        }
        FieldLabel { text: Translations.get("player_rename_avatar") }
        Row {
            width: parent.width
            spacing: Theme.spacingS
            AppTextField {
                objectName: "AvatarUrlField"
                width: editAvatar.visible ? parent.width - editAvatar.width - parent.spacing : parent.width
                placeholderText: "https://"
            }
            AppButton { id: editAvatar; objectName: "EditAvatarButton"; style: "secondary"; visible: false; text: Translations.get("player_rename_avatar_edit") }
        }
        Item { width: 1; height: Theme.spacingS }
        AppButton { objectName: "ValidateButton"; width: parent.width; text: Translations.get("player_rename_confirm") }
    }
}

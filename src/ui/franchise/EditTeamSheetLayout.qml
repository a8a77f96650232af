import QtQuick
import XB.Ui

// The sheet that edits a club, with its logo and background pickers. Its
// EditTeamSheet class fills and validates it.
GameBottomSheet {
    id: sheet
    title: Translations.get("edit_team_title")

    Row {
        width: parent.width
        spacing: Theme.spacingM
        TeamLogo {
            objectName: "TeamLogo"
            width: 64; height: 64
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            AppText {
                objectName: "SelectLogoButton"
                signal clicked()
                text: Translations.get("edit_team_logo")
                color: Theme.primary
                font.weight: Font.Bold
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: parent.clicked() }
            }
            AppText {
                objectName: "TeamBackgroundButton"
                signal clicked()
                text: Translations.get("team_background")
                color: Theme.primary
                font.weight: Font.Bold
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: parent.clicked() }
            }
        }
    }
    AppTextField { objectName: "CityNameInput"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("edit_team_city") }
    AppTextField { objectName: "TeamNameInput"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("edit_team_name") }
    AppTextField { objectName: "CoachNameInput"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("edit_team_coach") }
    Row {
        width: parent.width
        spacing: Theme.spacingS
        AppTextField {
            objectName: "CustomLogoInput"
            width: parent.width - (deleteLogo.visible ? deleteLogo.width + Theme.spacingS : 0)
            maximumLength: 512
            placeholderText: Translations.get("edit_team_custom_logo")
        }
        AppButton {
            id: deleteLogo
            objectName: "DeleteCustomLogoButton"
            style: "quiet"
            text: Translations.get("edit_team_custom_logo_delete")
            implicitWidth: 96
            visible: false
        }
    }
    Row {
        spacing: Theme.spacingS
        AppText { text: Translations.get("create_team_color"); font.weight: Font.DemiBold }
        AppText { objectName: "CustomColorLabel"; color: Theme.textSecondary; font.weight: Font.Bold }
    }
    ColorSwatches { objectName: "CustomColorSpinner"; width: parent.width }
    AppText {
        objectName: "LoadingIcon"
        visible: false
        text: Translations.get("edit_team_logo_loading")
        color: Theme.textSecondary
        font.pixelSize: Theme.fontLabel
    }
    AppButton { objectName: "ValidateTeamButton"; width: parent.width; text: Translations.get("edit_team_validate") }

    GenericStringPickerPopup { objectName: "TeamBackgroundPicker"; parent: sheet }
    TeamLogoPicker { objectName: "TeamLogoPicker"; parent: sheet }
}

import QtQuick
import XB.Ui

// The expedition crew: its leader, the hired archaeologists and the way to
// hire more; a member's menu replaces or edits them.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("expeditions_crew_title")
    }

    Flickable {
        id: scroll
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: list.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: list
            objectName: "Content"
            property Component cellTemplate: Component { ArcheologistCell {} }
            property Component headerTemplate: Component {
                AppText {
                    width: parent ? parent.width : 0
                    topPadding: Theme.spacingS
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.Bold
                    font.capitalization: Font.AllUppercase
                    color: Theme.textSecondary
                }
            }
            property Component hireTemplate: Component {
                AppButton {
                    width: parent ? parent.width : 0
                    style: "secondary"
                    text: Translations.get("expeditions_crew_hire")
                }
            }
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }

    GenericStringPickerPopup { objectName: "ArcheologistOptionsPicker" }

    GameBottomSheet {
        objectName: "EditDialog"
        AppText {
            objectName: "EditDialogTitle"
            width: parent.width
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppTextField {
            objectName: "FirstNameField"
            width: parent.width
            maximumLength: 48
            placeholderText: Translations.get("expeditions_edit_first_name")
        }
        AppTextField {
            objectName: "NameField"
            width: parent.width
            maximumLength: 48
            placeholderText: Translations.get("expeditions_edit_name")
        }
        AppTextField {
            objectName: "BioField"
            width: parent.width
            maximumLength: 280
            placeholderText: Translations.get("expeditions_edit_bio")
        }
        AppButton {
            objectName: "EditValidateButton"
            width: parent.width
            text: Translations.get("expeditions_edit_validate")
        }
    }
}

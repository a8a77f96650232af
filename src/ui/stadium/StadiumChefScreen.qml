import QtQuick
import XB.Ui

// A chef's page: face, name and story, the ingredients loved and disliked,
// the specialty foods, contest titles and the three course skills; rename and
// dismissal for the ballpark's own chef, hiring for a candidate.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_chef_page")
    }

    // One course skill on 0 to 100.
    component Skill: Column {
        property alias label: caption.text
        property alias barName: bar.objectName
        width: parent.width
        spacing: Theme.spacingXs
        AppText { id: caption; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
        Rectangle {
            id: bar
            property real value: 0
            width: parent.width
            height: 10
            radius: 5
            color: Theme.divider
            Rectangle {
                height: parent.height
                radius: 5
                width: parent.width * parent.value / 100
                color: Theme.primary
                Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
            }
        }
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: recruit.visible ? recruit.top : parent.bottom
        contentHeight: body.height + Theme.spacingXl
        clip: true
        Column {
            id: body
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            StadiumChefPortrait {
                objectName: "ChefPortrait"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120; height: 120
            }
            AppText {
                objectName: "ChefName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            AppText {
                objectName: "BrilmontChefTitles"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.accent
                font.weight: Font.Bold
            }
            Row {
                objectName: "MenuButton"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingS
                AppButton { objectName: "RenameButton"; style: "secondary"; text: Translations.get("chef_rename") }
                AppButton { objectName: "FireButton"; style: "secondary"; text: Translations.get("chef_fire") }
            }
            Card {
                width: parent.width
                height: info.height + 2 * Theme.spacingL
                Column {
                    id: info
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "ChefBio"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        textFormat: Text.PlainText
                    }
                    AppText { text: Translations.get("chef_specialties"); color: Theme.success; font.weight: Font.DemiBold }
                    AppText { objectName: "SpecialtiesLabel"; width: parent.width; wrapMode: Text.WordWrap }
                    AppText { text: Translations.get("chef_unskilled"); color: Theme.danger; font.weight: Font.DemiBold }
                    AppText { objectName: "UnskilledLabel"; width: parent.width; wrapMode: Text.WordWrap }
                }
            }
            Card {
                width: parent.width
                height: skills.height + 2 * Theme.spacingL
                Column {
                    id: skills
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Skill { label: Translations.get("chef_skill_starter"); barName: "StarterProgressBar" }
                    Skill { label: Translations.get("chef_skill_main_dish"); barName: "MainDishProgressBar" }
                    Skill { label: Translations.get("chef_skill_dessert"); barName: "DessertProgressBar" }
                }
            }
            AppText { text: Translations.get("chef_specialty_foods"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
            Column {
                id: foods
                objectName: "SpecialtiesContainer"
                property var model: []
                width: parent.width
                spacing: Theme.spacingS
                Repeater {
                    model: foods.model
                    StadiumFoodCell {
                        width: foods.width
                        name: modelData.name
                        category: modelData.category
                        stars: modelData.stars
                    }
                }
            }
        }
    }

    AppButton {
        id: recruit
        objectName: "RecruitChefButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXl
        width: parent.width - 2 * Theme.spacingXl
        visible: false
    }

    GameBottomSheet {
        objectName: "RenameDialog"
        AppText {
            width: parent.width
            text: Translations.get("chef_rename")
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppTextField {
            objectName: "FirstNameField"
            width: parent.width
            maximumLength: 48
            placeholderText: Translations.get("chef_rename_first_name")
        }
        AppTextField {
            objectName: "NameField"
            width: parent.width
            maximumLength: 48
            placeholderText: Translations.get("chef_rename_name")
        }
        AppTextField {
            objectName: "BioField"
            width: parent.width
            maximumLength: 300
            placeholderText: Translations.get("chef_rename_bio")
        }
        AppButton {
            objectName: "ValidateRenameButton"
            width: parent.width
            text: Translations.get("stadium_rename_validate")
        }
    }

    ConfirmPopup { objectName: "FireConfirmPopup" }
}

import QtQuick
import XB.Ui

// The food menu: the three audiences' moods, the kitchen's chef and the foods
// on the menu, with the pickers of a new food and of a chef to hire.
ScreenLayout {
    id: screen
    readonly property string sounds: "qrc:/assets/Sounds/"
    property var foodAddedSounds: [sounds + "food_added_1.wav", sounds + "food_added_2.wav"]

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_stadium_food")
        AppButton {
            objectName: "HelpButton"
            style: "secondary"
            implicitWidth: 48
            text: "?"
        }
    }

    // One audience's mood about the food.
    component Mood: Column {
        property alias iconName: icon.objectName
        property alias label: caption.text
        width: (parent.width - 2 * Theme.spacingM) / 3
        spacing: Theme.spacingXs
        Image {
            id: icon
            property int mood: 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48; height: 48
            sourceSize: Qt.size(96, 96)
        }
        AppText {
            id: caption
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.height + Theme.spacingXl
        clip: true
        Column {
            id: body
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Card {
                width: parent.width
                height: moods.height + 2 * Theme.spacingL
                Row {
                    id: moods
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Mood { iconName: "FansValueIcon"; label: Translations.get("stadium_food_mood_fans") }
                    Mood { iconName: "FamilyValueIcon"; label: Translations.get("stadium_food_mood_families") }
                    Mood { iconName: "TouristsValueIcon"; label: Translations.get("stadium_food_mood_tourists") }
                }
            }

            Card {
                objectName: "ChefButton"
                signal clicked()
                width: parent.width
                height: 96
                StadiumChefPortrait {
                    objectName: "ChefPortrait"
                    x: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72; height: 72
                }
                Column {
                    x: Theme.spacingM + 72 + Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - Theme.spacingM
                    spacing: 2
                    AppText {
                        text: Translations.get("stadium_food_chef")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                    }
                    AppText {
                        objectName: "ChefName"
                        width: parent.width
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }

            Item {
                width: parent.width
                height: Theme.buttonHeight
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Translations.get("stadium_food_menu")
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppButton {
                    objectName: "AddFoodButton"
                    anchors.right: parent.right
                    style: "secondary"
                    text: "+ " + Translations.get("stadium_food_add")
                }
            }
            Column {
                id: menu
                objectName: "FoodMenuContent"
                property var model: []
                signal removeTapped(int row)
                width: parent.width
                spacing: Theme.spacingS
                Repeater {
                    model: menu.model
                    StadiumFoodCell {
                        objectName: "StadiumFoodCell_" + index
                        width: menu.width
                        name: modelData.name
                        category: modelData.category
                        stars: modelData.stars
                        removable: true
                        onRemoveClicked: menu.removeTapped(index)
                    }
                }
            }
            AppText {
                visible: menu.model.length === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Translations.get("stadium_food_empty_menu")
                color: Theme.textSecondary
            }
        }
    }

    GenericStringPickerPopup { objectName: "AddFoodItemPicker" }
    GenericStringPickerPopup { objectName: "AvailableChefsPicker" }
}

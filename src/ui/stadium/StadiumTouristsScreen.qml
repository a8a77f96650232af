import QtQuick
import XB.Ui

// The tourists' view of the ballpark: a spoken line, one gauge per need, the
// house specialty they come to taste and the season's special guest.
ScreenLayout {
    id: screen
    readonly property string sounds: "qrc:/assets/Sounds/"
    property var touristHappySounds: [sounds + "tourists_happy_1.wav", sounds + "tourists_happy_2.wav"]
    property var touristSadSounds: [sounds + "tourists_sad_1.wav", sounds + "tourists_sad_2.wav"]

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_stadium_tourists")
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
                height: feedback.height + 2 * Theme.spacingL
                Image {
                    id: badge
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: 44; height: 44
                    sourceSize: Qt.size(88, 88)
                    source: "qrc:/assets/Pictures/Stadium/badge_tourists.png"
                }
                AppText {
                    id: feedback
                    objectName: "MainFeedbackText"
                    x: badge.x + badge.width + Theme.spacingM
                    y: Theme.spacingL
                    width: parent.width - x - Theme.spacingL
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    font.italic: true
                }
            }

            Card {
                width: parent.width
                height: needs.height + 2 * Theme.spacingL
                Column {
                    id: needs
                    objectName: "NeedsContent"
                    property var model: []
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Repeater {
                        model: needs.model
                        Column {
                            objectName: "NeedCell_" + index
                            property int level: modelData.level
                            width: needs.width
                            spacing: Theme.spacingXs
                            Item {
                                width: parent.width
                                height: label.height
                                AppText { id: label; text: modelData.label; font.weight: Font.DemiBold }
                                AppText {
                                    anchors.right: parent.right
                                    text: modelData.level + "%"
                                    color: modelData.level >= 50 ? Theme.success : Theme.caution
                                    font.weight: Font.Bold
                                }
                            }
                            Rectangle {
                                width: parent.width
                                height: 10
                                radius: 5
                                color: Theme.divider
                                Rectangle {
                                    height: parent.height
                                    radius: 5
                                    width: parent.width * modelData.level / 100
                                    color: modelData.level >= 50 ? Theme.success : Theme.caution
                                }
                            }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: Theme.buttonHeight
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Translations.get("stadium_tourists_specialty")
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppButton {
                    objectName: "PickSpecialtyButton"
                    anchors.right: parent.right
                    style: "secondary"
                    text: Translations.get("stadium_tourists_specialty_change")
                }
            }
            StadiumFoodCell {
                objectName: "SpecialityFoodCell"
                width: parent.width
                visible: false
            }
            AppText {
                objectName: "NoSpecialtyHint"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                text: Translations.get("stadium_tourists_no_specialty")
            }

            AppText {
                text: Translations.get("stadium_tourists_guest")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            Card {
                width: parent.width
                height: guest.height + 2 * Theme.spacingL
                Column {
                    id: guest
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingXs
                    AppText { objectName: "GuestName"; width: parent.width; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                    AppText { objectName: "GuestSubtitle"; width: parent.width; color: Theme.textSecondary }
                    AppText {
                        objectName: "GuestHint"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    GenericStringPickerPopup { objectName: "SpecialtyFoodPicker" }
}

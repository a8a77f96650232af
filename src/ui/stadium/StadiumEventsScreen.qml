import QtQuick
import XB.Ui

// The events the ballpark can book for its next home game, cheapest first,
// with the naming sheet and the questionnaire some of them ask for.
ScreenLayout {
    id: screen
    readonly property string pictures: "qrc:/assets/Pictures/Stadium/"

    ScreenToolbar {
        id: toolbar
        title: Translations.get("stadium_events_screen_title")
        StadiumMoneyPill { label.objectName: "MoneyLabel" }
    }

    ListView {
        id: list
        objectName: "Content"
        signal rowTapped(int row)
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        topMargin: Theme.spacingM
        bottomMargin: Theme.spacingL
        spacing: Theme.spacingM
        delegate: Item {
            id: cell
            objectName: "StadiumEventCell_" + index
            signal clicked()
            width: ListView.view.width
            height: card.height
            onClicked: list.rowTapped(index)
            Card {
                id: card
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: Math.max(72, body.height) + 2 * Theme.spacingL
                scale: area.pressed ? 0.98 : 1
                Behavior on scale { NumberAnimation { duration: 80 } }
                Image {
                    objectName: "EventImage"
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: 56; height: 56
                    source: modelData.picture
                    sourceSize: Qt.size(112, 112)
                }
                Column {
                    id: body
                    x: Theme.spacingL + 56 + Theme.spacingM
                    y: Theme.spacingL
                    width: parent.width - x - Theme.spacingL
                    spacing: Theme.spacingXs
                    AppText {
                        objectName: "EventName"
                        width: parent.width
                        text: modelData.name
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "EventDescription"
                        width: parent.width
                        text: modelData.description
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                    }
                    Row {
                        spacing: Theme.spacingS
                        Rectangle {
                            width: price.implicitWidth + 2 * Theme.spacingM
                            height: 28
                            radius: 14
                            color: Theme.primarySoft
                            AppText {
                                id: price
                                objectName: "EventPrice"
                                anchors.centerIn: parent
                                text: modelData.price
                                color: Theme.primary
                                font.pixelSize: Theme.fontLabel
                                font.weight: Font.ExtraBold
                            }
                        }
                        AppText {
                            objectName: "EventBonus"
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.bonus
                            color: Theme.success
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
        }
    }

    GameBottomSheet {
        objectName: "CustomizeDialog"
        AppText {
            objectName: "CustomizeEventName"
            width: parent.width
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            objectName: "CustomizeEventHint"
            width: parent.width
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
        AppTextField {
            id: nameField
            objectName: "CustomizeEventNameField"
            width: parent.width
            maximumLength: 48
            AppText {
                objectName: "CustomizeEventNamePlaceholder"
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                visible: nameField.text.length === 0
                color: Theme.textMuted
            }
        }
        AppText {
            width: parent.width
            text: Translations.get("stadium_event_name_empty_hint")
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
        Item { width: 1; height: Theme.spacingS }
        AppButton {
            objectName: "CustomizeValidateButton"
            width: parent.width
            text: Translations.get("stadium_event_validate")
        }
    }

    GameBottomSheet {
        objectName: "AdvancedCustomizationDialog"
        property var populationSprites: [screen.pictures + "price_level_1.png", screen.pictures + "price_level_2.png",
                                         screen.pictures + "price_level_3.png"]
        property var conclusionIcons: [screen.pictures + "star.png", screen.pictures + "event_concert.png",
                                       screen.pictures + "event_promo.png"]
        title: Translations.get("stadium_event_advanced_title")
        AppText {
            objectName: "CustomizationQuestionLabel"
            width: parent.width
            textFormat: Text.StyledText
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
        Repeater {
            model: 3
            Rectangle {
                id: option
                objectName: "CustomizationOption" + index
                signal clicked()
                width: parent ? parent.width : 0
                height: Math.max(56, optionLabel.height + 2 * Theme.spacingM)
                radius: Theme.radiusS
                color: optionArea.pressed ? Theme.primarySoft : Theme.cardRaised
                Image {
                    id: optionImage
                    objectName: "CustomizationImage" + index
                    x: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36; height: 36
                    sourceSize: Qt.size(72, 72)
                }
                AppText {
                    id: optionLabel
                    objectName: "CustomizationLabel" + index
                    anchors.left: optionImage.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                MouseArea { id: optionArea; anchors.fill: parent; onClicked: option.clicked() }
                PlaySound { soundToPlay: FxManager.CLICK }
            }
        }
    }
}

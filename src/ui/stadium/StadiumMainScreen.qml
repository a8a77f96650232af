import QtQuick
import XB.Ui

// The ballpark's hub: the header with name, funds and size, then one card per
// part of the business, each with the buttons that lead on.
ScreenLayout {
    id: screen
    readonly property string pictures: "qrc:/assets/Pictures/Stadium/"

    component ActionButton: AppButton {
        width: (parent.width - Theme.spacingS) / 2
        height: 44
        style: "secondary"
    }
    component LinkTile: Rectangle {
        id: tile
        property string label
        property string route
        property url picture
        signal clicked()
        width: (parent.width - 2 * Theme.spacingS) / 3
        height: 72
        radius: Theme.radiusS
        color: area.pressed ? Theme.primarySoft : Theme.cardRaised
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 28; height: 28
            source: tile.picture
            sourceSize: Qt.size(56, 56)
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: parent.width - Theme.spacingS
            horizontalAlignment: Text.AlignHCenter
            text: tile.label
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: tile.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        objectName: "ToolbarBackground"
        property color baseColor: Theme.header
        property real scrollThreshold: 0.12
        title: Translations.get("stadium_title")
    }

    Flickable {
        id: scroll
        objectName: "ScrollContent"
        signal scrollValueChanged(point value)
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 2 * Theme.spacingL
        clip: true
        onContentYChanged: {
            const range = Math.max(1, contentHeight - height)
            scrollValueChanged(Qt.point(0, 1 - Math.min(1, Math.max(0, contentY / range))))
        }

        Column {
            id: column
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            // The header: name, funds and size.
            Rectangle {
                width: parent.width
                height: header.height + 2 * Theme.spacingL
                radius: Theme.radiusM
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.dark ? "#1B2B4D" : "#16336A" }
                    GradientStop { position: 1; color: Theme.dark ? "#0F1A2E" : "#0F2347" }
                }
                Column {
                    id: header
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    Item {
                        width: parent.width
                        height: name.height
                        AppText {
                            id: name
                            objectName: "StadiumName"
                            anchors.left: parent.left
                            anchors.right: rename.left
                            anchors.rightMargin: Theme.spacingS
                            color: Theme.textOnHeader
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.ExtraBold
                            wrapMode: Text.WordWrap
                            elide: Text.ElideNone
                        }
                        Rectangle {
                            id: rename
                            objectName: "RenameButton"
                            signal clicked()
                            anchors.right: parent.right
                            anchors.top: parent.top
                            width: renameLabel.implicitWidth + 2 * Theme.spacingM
                            height: 30
                            radius: 15
                            color: renameArea.pressed ? "#40FFFFFF" : "#26FFFFFF"
                            AppText {
                                id: renameLabel
                                anchors.centerIn: parent
                                text: Translations.get("stadium_rename")
                                color: Theme.textOnHeader
                                font.pixelSize: Theme.fontCaption
                                font.weight: Font.DemiBold
                            }
                            MouseArea { id: renameArea; anchors.fill: parent; onClicked: rename.clicked() }
                        }
                    }
                    Row {
                        spacing: 4
                        Repeater {
                            model: 5
                            Image {
                                objectName: "LevelStar" + index
                                width: 22; height: 22
                                source: screen.pictures + "star.png"
                                sourceSize: Qt.size(44, 44)
                            }
                        }
                    }
                    Item { width: 1; height: Theme.spacingXs }
                    SectionHeader { text: Translations.get("stadium_funds"); color: "#B8C4DA" }
                    AppText {
                        objectName: "MoneyCellLabel"
                        color: Theme.accent
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.ExtraBold
                    }
                    AppButton {
                        objectName: "UpgradeButton"
                        width: parent.width
                        text: Translations.get("stadium_upgrade")
                    }
                }
            }

            StadiumCard {
                heading: Translations.get("stadium_attendance_title")
                picture: screen.pictures + "badge_attendance.png"
                AppText {
                    objectName: "AttendanceLabel"
                    width: parent.width
                    textFormat: Text.StyledText
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                AppText {
                    objectName: "LastGameMoneyLabel"
                    width: parent.width
                    textFormat: Text.StyledText
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                AppButton {
                    objectName: "ReportButton"
                    width: parent.width
                    height: 44
                    style: "secondary"
                    text: Translations.get("stadium_report")
                }
            }

            StadiumCard {
                heading: Translations.get("stadium_shops_title")
                picture: screen.pictures + "shop_food.png"
                AppText {
                    objectName: "ShopSubtitle"
                    width: parent.width
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                Flow {
                    width: parent.width
                    spacing: Theme.spacingS
                    ActionButton { objectName: "AddShopButton"; style: "primary"; text: Translations.get("stadium_add_shop") }
                    ActionButton { objectName: "AddDecorationButton"; text: Translations.get("stadium_add_decoration") }
                    ActionButton { objectName: "SeeShopsButton"; text: Translations.get("stadium_see_shops") }
                    ActionButton { objectName: "UnlockSpotButton"; visible: false; text: Translations.get("stadium_unlock_spot") }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.spacingS
                    LinkTile {
                        objectName: "FoodButton"
                        route: "Stadium/StadiumFoodScreen"
                        label: Translations.get("stadium_food_menu")
                        picture: screen.pictures + "badge_menu.png"
                    }
                    LinkTile {
                        objectName: "TouristsButton"
                        route: "Stadium/StadiumTouristsScreen"
                        label: Translations.get("stadium_tourists")
                        picture: screen.pictures + "badge_tourists.png"
                    }
                    LinkTile {
                        objectName: "JerseySalesButton"
                        route: "Stadium/StadiumJerseySales"
                        label: Translations.get("stadium_jersey_sales")
                        picture: screen.pictures + "shop_memorabilia.png"
                    }
                }
            }

            StadiumCard {
                heading: Translations.get("stadium_events_title")
                picture: screen.pictures + "event_concert.png"
                AppText {
                    objectName: "EventsHint"
                    width: parent.width
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                AppButton {
                    objectName: "AddEventButton"
                    width: parent.width
                    height: 44
                    text: Translations.get("stadium_add_event")
                }
            }

            StadiumCard {
                heading: Translations.get("stadium_retired_title")
                picture: screen.pictures + "badge_retired.png"
                AppText {
                    objectName: "RetiredNumbersSubtitle"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                Row {
                    width: parent.width
                    spacing: Theme.spacingS
                    ActionButton { objectName: "RetirePlayerButton"; style: "primary"; text: Translations.get("stadium_retire_number") }
                    ActionButton { objectName: "SeeRetiredPlayersButton"; text: Translations.get("stadium_see_retired") }
                }
            }

            StadiumCard {
                heading: Translations.get("stadium_monuments_title")
                picture: screen.pictures + "shop_decoration.png"
                AppText {
                    width: parent.width
                    text: Translations.get("stadium_monuments_hint")
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                AppButton {
                    objectName: "SouvenirsButton"
                    width: parent.width
                    height: 44
                    style: "secondary"
                    text: Translations.get("stadium_monuments")
                }
            }

            StadiumCard {
                heading: Translations.get("expeditions_title")
                picture: screen.pictures + "monument_exposition.png"
                AppText {
                    width: parent.width
                    text: Translations.get("stadium_expeditions_hint")
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                AppButton {
                    objectName: "ExpeditionsButton"
                    width: parent.width
                    height: 44
                    style: "secondary"
                    text: Translations.get("stadium_expeditions")
                }
            }
        }
    }

    // What the tourists make of a new shop.
    Rectangle {
        objectName: "TouristToast"
        visible: false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        height: touristText.height + 2 * Theme.spacingL
        radius: Theme.radiusM
        color: Theme.toast
        z: 5
        Image {
            id: touristIcon
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: 32; height: 32
            source: screen.pictures + "shop_decoration.png"
            sourceSize: Qt.size(64, 64)
        }
        AppText {
            id: touristText
            objectName: "TouristToastLabel"
            anchors.left: touristIcon.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnToast
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
    }

    GameBottomSheet {
        objectName: "UpgradeDialog"
        title: Translations.get("stadium_upgrade_title")
        AppText {
            width: parent.width
            text: Translations.get("stadium_upgrade_text")
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
        Item { width: 1; height: Theme.spacingS }
        AppButton { objectName: "UpgradeValidateButton"; width: parent.width }
    }

    GameBottomSheet {
        objectName: "UnlockSpotSheet"
        title: Translations.get("stadium_unlock_spot_title")
        AppText {
            objectName: "UnlockSpotHint"
            width: parent.width
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
        Item { width: 1; height: Theme.spacingS }
        AppButton {
            objectName: "UnlockSpotValidateButton"
            width: parent.width
            text: Translations.get("stadium_unlock_spot_validate")
        }
    }

    StadiumRenameDialog { objectName: "StadiumRenameDialog" }

    GenericStringPickerPopup { objectName: "RetirePlayerPicker" }
}

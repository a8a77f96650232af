import QtQuick
import XB.Ui

// Shops, decorations or the shops already built: one card per entry with its
// picture, level stars and price.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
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
            objectName: "StadiumShopCell_" + index
            signal clicked()
            width: ListView.view.width
            height: card.height
            onClicked: list.rowTapped(index)
            Card {
                id: card
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: Math.max(88, body.height) + 2 * Theme.spacingL
                scale: area.pressed && !modelData.isVisiting ? 0.98 : 1
                Behavior on scale { NumberAnimation { duration: 80 } }
                Image {
                    objectName: "ShopImage"
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: 64; height: 64
                    source: modelData.picture
                    sourceSize: Qt.size(128, 128)
                    Rectangle {
                        x: parent.width - width + 6
                        y: parent.height - height + 6
                        width: 30; height: 30
                        radius: 15
                        color: Theme.cardRaised
                        border.color: Theme.divider
                        Image {
                            objectName: "FoodIcon"
                            anchors.centerIn: parent
                            width: 22; height: 22
                            sourceSize: Qt.size(44, 44)
                            source: modelData.tintedIcon ? TeamVisuals.pictureSource(modelData.tintedIcon, Theme.primary)
                                                         : modelData.plate
                        }
                    }
                }
                Column {
                    id: body
                    x: Theme.spacingL + 64 + Theme.spacingM
                    y: Theme.spacingL
                    width: parent.width - x - Theme.spacingL
                    spacing: Theme.spacingXs
                    AppText {
                        objectName: "ShopName"
                        width: parent.width
                        text: modelData.name
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    Row {
                        objectName: "LevelStars"
                        visible: modelData.showsLevel
                        spacing: 2
                        AppText {
                            objectName: "LevelLabel"
                            text: Translations.get("stadium_shop_level")
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontCaption
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Repeater {
                            model: modelData.stars
                            Image {
                                width: 14; height: 14
                                source: "qrc:/assets/Pictures/Stadium/star.png"
                                sourceSize: Qt.size(28, 28)
                            }
                        }
                    }
                    AppText {
                        objectName: "ShopDescription"
                        width: parent.width
                        text: modelData.description
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                    }
                    Rectangle {
                        width: price.implicitWidth + 2 * Theme.spacingM
                        height: 28
                        radius: 14
                        color: modelData.isVisiting ? Theme.cardRaised : Theme.primarySoft
                        AppText {
                            id: price
                            objectName: "ShopPrice"
                            anchors.centerIn: parent
                            text: modelData.price
                            color: Theme.primary
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.ExtraBold
                        }
                    }
                }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
        }
    }
}

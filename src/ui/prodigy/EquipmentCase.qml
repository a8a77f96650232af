import QtQuick
import XB.Ui

// The tile of one piece of equipment: its picture on its rarity's colour,
// a decoration and, from epic on, a halo; its name and, in the shop, its
// price with the weekend badge. An empty slot shows a plus on a plain tile.
Item {
    id: cell
    property var item: null
    property string priceText
    property bool discounted: false
    property color noItemColor: Theme.cardRaised
    signal clicked()
    implicitWidth: 112
    implicitHeight: 136

    Card {
        anchors.fill: parent
        scale: area.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }
        Rectangle {
            objectName: "Halo"
            anchors.centerIn: background
            width: background.width + 10; height: width
            radius: Theme.radiusM + 5
            color: "transparent"
            border.width: 3
            border.color: Theme.accent
            opacity: 0.8
            visible: cell.item !== null && cell.item.halo === true
        }
        Rectangle {
            id: background
            objectName: "Background"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacingM
            width: 64; height: 64
            radius: Theme.radiusM
            color: cell.item ? cell.item.color : cell.noItemColor
            border.width: cell.item ? 0 : 2
            border.color: Theme.divider
            Image { objectName: "Foreground"; anchors.centerIn: parent; width: 48; height: 48; visible: cell.item !== null; source: cell.item ? cell.item.picture : ""; sourceSize: Qt.size(96, 96) }
            Image { objectName: "Decoration"; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 2; width: 20; height: 20; sourceSize: Qt.size(40, 40); visible: cell.item !== null && cell.item.decoration.length > 0; source: cell.item ? cell.item.decoration : "" }
            AppText { objectName: "AddIcon"; anchors.centerIn: parent; visible: cell.item === null; text: "+"; color: Theme.textMuted; font.pixelSize: Theme.fontTitle }
        }
        Rectangle {
            objectName: "DiscountBadge"
            visible: cell.discounted
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.spacingXs
            width: discountText.implicitWidth + 10; height: 20; radius: 10
            color: Theme.danger
            AppText { id: discountText; anchors.centerIn: parent; text: "-15%"; color: "#FFFFFF"; font.pixelSize: Theme.fontOverline; font.weight: Font.ExtraBold }
        }
        AppText {
            objectName: "ItemName"
            anchors.top: background.bottom
            anchors.topMargin: Theme.spacingXs
            x: Theme.spacingS
            width: parent.width - 2 * Theme.spacingS
            horizontalAlignment: Text.AlignHCenter
            text: cell.item ? cell.item.name : Translations.get("prodigy_item_equip")
            color: cell.item ? Theme.text : Theme.textMuted
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Item {
            objectName: "PriceLayout"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
            width: parent.width
            height: price.implicitHeight
            visible: cell.priceText.length > 0
            AppText {
                id: price
                objectName: "ItemPrice"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: cell.priceText
                color: Theme.primary
                font.pixelSize: Theme.fontLabel
                font.weight: Font.ExtraBold
            }
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
}

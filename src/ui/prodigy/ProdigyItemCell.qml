import QtQuick
import XB.Ui

// One item slot or list entry: the item's picture on its rarity's colour,
// its name and, in the shop, its price; an empty slot shows a plus.
Item {
    id: cell
    property var item: null
    property string priceText
    signal clicked()
    implicitWidth: 112
    implicitHeight: 136

    Card {
        anchors.fill: parent
        scale: area.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }
        Rectangle {
            id: swatch
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacingM
            width: 64; height: 64
            radius: Theme.radiusM
            color: cell.item ? cell.item.color : Theme.cardRaised
            border.width: cell.item ? 0 : 2
            border.color: Theme.divider
            Image { anchors.centerIn: parent; width: 48; height: 48; visible: cell.item !== null; source: cell.item ? cell.item.picture : ""; sourceSize: Qt.size(96, 96) }
            AppText { anchors.centerIn: parent; visible: cell.item === null; text: "+"; color: Theme.textMuted; font.pixelSize: Theme.fontTitle }
        }
        AppText {
            anchors.top: swatch.bottom
            anchors.topMargin: Theme.spacingXs
            x: Theme.spacingS
            width: parent.width - 2 * Theme.spacingS
            horizontalAlignment: Text.AlignHCenter
            text: cell.item ? cell.item.name : Translations.get("prodigy_item_empty_slot")
            color: cell.item ? Theme.text : Theme.textMuted
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        AppText {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: cell.priceText.length > 0
            text: cell.priceText
            color: Theme.primary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.ExtraBold
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
}

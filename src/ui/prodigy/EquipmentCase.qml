import QtQuick
import XB.Ui

// The layout of an equipment tile; the tile's class fills it. It opens in
// the empty look.
Item {
    id: cell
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
            visible: false
        }
        Rectangle {
            id: background
            objectName: "Background"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacingM
            width: 64; height: 64
            radius: Theme.radiusM
            color: cell.noItemColor
            border.width: addIcon.visible ? 2 : 0
            border.color: Theme.divider
            Image { objectName: "Foreground"; anchors.centerIn: parent; width: 48; height: 48; visible: false; sourceSize: Qt.size(96, 96) }
            Image { objectName: "Decoration"; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 2; width: 20; height: 20; sourceSize: Qt.size(40, 40); visible: false }
            AppText { id: addIcon; objectName: "AddIcon"; anchors.centerIn: parent; text: "+"; color: Theme.textMuted; font.pixelSize: Theme.fontTitle }
        }
        Rectangle {
            objectName: "DiscountBadge"
            visible: false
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
            text: Translations.get("prodigy_item_equip")
            color: addIcon.visible ? Theme.textMuted : Theme.text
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
            visible: false
            AppText {
                id: price
                objectName: "ItemPrice"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.primary
                font.pixelSize: Theme.fontLabel
                font.weight: Font.ExtraBold
            }
        }
    }
    MouseArea { id: area; objectName: "CellButton"; anchors.fill: parent; onClicked: cell.clicked() }
}

import QtQuick
import XB.Ui

// One item of the store or the locker: its drawing on a tile of its rarity,
// name, rarity, description and effects; in the store its price, and the
// limited-edition ribbon for the top rarity. `hero` is the featured look.
Item {
    id: cell
    property bool hero: false
    property string name
    property int rarity: 0
    property string rarityText
    property string description
    property string effects
    property bool hasDeal: false
    property string buyText
    property string limitedText
    property bool equipped: false
    signal clicked()

    readonly property var rarityColors: ["#8A94A3", "#2E9E5B", "#2F6FD6", "#8E44C9", "#E0A21B"]
    readonly property color rarityColor: rarityColors[Math.max(0, Math.min(4, rarity))]

    width: parent ? parent.width : 380
    height: hero ? 228 : 132

    Card {
        id: card
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        anchors.topMargin: Theme.spacingXs
        anchors.bottomMargin: Theme.spacingXs
        border.width: cell.hero || cell.equipped ? 2 : (Theme.dark ? 1 : 0)
        border.color: cell.hero ? cell.rarityColor : cell.equipped ? Theme.primary : Theme.divider
        scale: area.pressed ? 0.98 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }

        Rectangle {
            id: tile
            x: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: cell.hero ? 148 : 104
            height: width
            radius: Theme.radiusM
            border.width: 1
            border.color: Qt.rgba(cell.rarityColor.r, cell.rarityColor.g, cell.rarityColor.b, 0.5)
            // A wash of the rarity over the card, so the item's own colours stand out.
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(Theme.card, Qt.rgba(cell.rarityColor.r, cell.rarityColor.g, cell.rarityColor.b, 0.30)) }
                GradientStop { position: 1; color: Qt.tint(Theme.card, Qt.rgba(cell.rarityColor.r, cell.rarityColor.g, cell.rarityColor.b, 0.10)) }
            }
            MyPlayerShoeView {
                objectName: "ShoeView"
                anchors.centerIn: parent
                width: parent.width - 16
                height: width
            }
            Rectangle {
                visible: cell.hasDeal
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: -4
                width: dealText.implicitWidth + 12
                height: 22
                radius: 11
                color: Theme.danger
                AppText { id: dealText; anchors.centerIn: parent; text: "-10%"; color: "#FFFFFF"; font.pixelSize: Theme.fontCaption; font.weight: Font.ExtraBold }
            }
        }

        Column {
            anchors.left: tile.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Row {
                spacing: Theme.spacingS
                AppText {
                    text: cell.rarityText
                    color: cell.rarityColor
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.ExtraBold
                    font.letterSpacing: 1.2
                    font.capitalization: Font.AllUppercase
                }
                Rectangle {
                    objectName: "LimitedEditionLabel"
                    property alias text: limitedLabel.text
                    visible: limitedLabel.text.length > 0
                    width: limitedLabel.implicitWidth + 10
                    height: 16
                    radius: 8
                    color: Theme.accent
                    AppText { id: limitedLabel; anchors.centerIn: parent; text: cell.limitedText; color: "#1B2333"; font.pixelSize: 10; font.weight: Font.Bold }
                }
            }
            AppText {
                width: parent.width
                text: cell.name
                font.pixelSize: cell.hero ? Theme.fontHeadline : Theme.fontBody
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                maximumLineCount: cell.hero ? 2 : 1
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: cell.description
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WordWrap
                maximumLineCount: cell.hero ? 3 : 2
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                visible: text.length > 0
                text: cell.effects
                color: Theme.success
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Item { width: 1; height: Theme.spacingXs; visible: cell.buyText.length > 0 }
            Rectangle {
                visible: cell.buyText.length > 0
                width: buyLabel.implicitWidth + 2 * Theme.spacingM
                height: 28
                radius: 14
                color: Theme.primary
                AppText { id: buyLabel; anchors.centerIn: parent; text: cell.buyText; color: Theme.textOnPrimary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: card
        onClicked: cell.clicked()
    }
}

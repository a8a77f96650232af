import QtQuick
import XB.Ui

// An event player as a row of the shop and of the album: his number on a
// disc, his name and the age-and-position line, the price pill or the
// collected mark, and a ribbon on the featured player.
Card {
    id: cell
    property var cellData: ({})
    property bool tappable: true
    signal clicked()
    height: Math.max(76, details.implicitHeight + 2 * Theme.spacingM)
    opacity: tappable ? 1 : 0.6

    MouseArea {
        objectName: "CellButton"
        anchors.fill: parent
        enabled: cell.tappable
        onClicked: cell.clicked()
    }
    Rectangle {
        id: jersey
        x: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 48; height: 48; radius: 24
        color: cell.cellData.isSecret ? Theme.cardRaised : (cell.cellData.isPromo ? Theme.accent : Theme.primary)
        border.width: cell.cellData.isSecret ? 2 : 0
        border.color: Theme.divider
        AppText {
            objectName: "JerseyNumber"
            anchors.centerIn: parent
            text: cell.cellData.isSecret ? "?" : (cell.cellData.jerseyNumber || "")
            textFormat: Text.PlainText
            color: cell.cellData.isSecret ? Theme.textMuted : (cell.cellData.isPromo ? "#3A2A00" : Theme.textOnPrimary)
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
    }
    Column {
        id: details
        anchors.left: jersey.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: side.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Rectangle {
            objectName: "PromoBadge"
            visible: !!cell.cellData.isPromo
            width: promoText.implicitWidth + 2 * Theme.spacingS
            height: 18
            radius: 9
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, Theme.dark ? 0.3 : 0.22)
            AppText {
                id: promoText
                anchors.centerIn: parent
                text: Translations.get("mp_live_shop_featured")
                color: ColorUtils.ReadableOn(Theme.dark ? Theme.accent : "#7A5A00", Qt.tint(Theme.card, parent.color))
                font.pixelSize: Theme.fontOverline
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
            }
        }
        AppText {
            objectName: "PlayerName"
            width: parent.width
            text: cell.cellData.name || ""
            textFormat: Text.PlainText
            // A nickname makes a long name: it wraps, never cut.
            wrapMode: Text.WordWrap
            font.weight: Font.Bold
            color: cell.cellData.isSecret ? Theme.textMuted : Theme.text
        }
        AppText {
            objectName: "Subtitle"
            width: parent.width
            text: cell.cellData.subtitle || ""
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }
    Column {
        id: side
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs
        Rectangle {
            objectName: "PriceBadge"
            anchors.right: parent.right
            visible: !!cell.cellData.showPrice
            width: priceRow.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Theme.primarySoft
            Row {
                id: priceRow
                anchors.centerIn: parent
                spacing: Theme.spacingXs
                Rectangle {
                    width: 16; height: 16; radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    AppText { anchors.centerIn: parent; text: "E"; color: "#3A2A00"; font.pixelSize: 9; font.weight: Font.Bold }
                }
                AppText {
                    objectName: "PriceLabel"
                    text: cell.cellData.price || ""
                    color: Theme.primary
                    font.weight: Font.Bold
                }
            }
        }
        AppText {
            objectName: "AlreadyCollectedLabel"
            anchors.right: parent.right
            visible: !!cell.cellData.isCollected
            text: "✓ " + Translations.get("mp_live_shop_collected")
            color: Theme.success
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Bold
        }
    }
}

import QtQuick
import XB.Ui

// One piece of the prodigy's equipment: its tile, name and rarity, the price
// and weekend deal in the shop, the four skill bonuses and one button.
GameBottomSheet {
    id: sheet

    Row {
        width: parent.width
        spacing: Theme.spacingL
        Item {
            width: 104; height: 104
            Rectangle {
                objectName: "Halo"
                anchors.centerIn: parent
                width: parent.width + 12; height: width
                radius: Theme.radiusM + 6
                color: "transparent"
                border.width: 3
                border.color: Theme.accent
                opacity: 0.8
                visible: false
            }
            Rectangle {
                objectName: "Background"
                anchors.fill: parent
                radius: Theme.radiusM
                Image { objectName: "Foreground"; anchors.centerIn: parent; width: 76; height: 76; sourceSize: Qt.size(152, 152); fillMode: Image.PreserveAspectFit }
                Image { objectName: "Decoration"; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 6; width: 28; height: 28; sourceSize: Qt.size(56, 56); visible: false }
            }
        }
        Column {
            width: parent.width - 104 - Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            AppText { objectName: "ItemName"; width: parent.width; wrapMode: Text.WordWrap; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
            AppText { objectName: "ItemRarity"; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.weight: Font.DemiBold; font.capitalization: Font.AllUppercase; font.letterSpacing: 0.8 }
            Row {
                objectName: "PriceLayout"
                spacing: Theme.spacingXs
                AppText { objectName: "ItemPrice"; color: Theme.accent; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold }
                AppText { y: 8; text: Translations.get("prodigy_points"); color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
            }
        }
    }
    Rectangle {
        objectName: "WeekendDealBanner"
        visible: false
        width: parent.width; height: 36
        radius: Theme.radiusS
        color: Theme.accent
        AppText { anchors.centerIn: parent; text: Translations.get("prodigy_shop_weekend_banner"); color: "#FFFFFF"; font.weight: Font.Bold }
    }
    Grid {
        width: parent.width
        columns: 2
        rowSpacing: Theme.spacingS
        columnSpacing: Theme.spacingS
        Repeater {
            model: 4
            Rectangle {
                required property int index
                width: parent ? (parent.width - Theme.spacingS) / 2 : 0
                height: 44
                radius: Theme.radiusS
                color: Theme.cardRaised
                AppText { objectName: "Skill" + (parent.index + 1) + "Label"; x: Theme.spacingM; anchors.verticalCenter: parent.verticalCenter; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                AppText { objectName: "Skill" + (parent.index + 1) + "Value"; anchors.right: parent.right; anchors.rightMargin: Theme.spacingM; anchors.verticalCenter: parent.verticalCenter; color: Theme.success; font.weight: Font.ExtraBold }
            }
        }
    }
    Item { width: 1; height: Theme.spacingXs }
    ProdigyChoiceButton {
        objectName: "BuyButton"
        label.objectName: "BuyButtonText"
        main: true
    }
}

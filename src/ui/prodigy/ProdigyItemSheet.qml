import QtQuick
import XB.Ui

// The sheet of one item: its picture in its rarity's colour, name, rarity,
// bonuses, the weekend banner in the shop, and one action button.
ProdigySheet {
    id: sheet
    property var item: ({ name: "", rarity: "", color: "#8A94A3", picture: "", bonuses: [] })
    property string actionText
    property bool actionEnabled: true
    property bool showsWeekendBanner: false
    signal actionClicked()
    title: item.name

    Row {
        width: parent.width
        spacing: Theme.spacingL
        Rectangle {
            width: 88; height: 88
            radius: Theme.radiusM
            color: sheet.item.color
            Image { anchors.centerIn: parent; width: 64; height: 64; source: sheet.item.picture; sourceSize: Qt.size(128, 128) }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            AppText { text: sheet.item.rarity; color: sheet.item.color; font.weight: Font.Bold; font.pixelSize: Theme.fontLabel }
            Repeater {
                model: sheet.item.bonuses
                AppText { required property string modelData; text: modelData; color: Theme.textSecondary }
            }
        }
    }
    Rectangle {
        visible: sheet.showsWeekendBanner
        width: parent.width; height: 36
        radius: Theme.radiusS
        color: Theme.accent
        AppText { anchors.centerIn: parent; text: Translations.get("prodigy_shop_weekend_banner"); color: "#FFFFFF"; font.weight: Font.Bold }
    }
    AppButton {
        objectName: "ItemActionButton"
        width: parent.width
        text: sheet.actionText
        enabled: sheet.actionEnabled
        onClicked: sheet.actionClicked()
    }
}

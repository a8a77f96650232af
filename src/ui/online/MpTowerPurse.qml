import QtQuick
import XB.Ui

// The tower money the user holds; a tap tells what it is for.
Card {
    id: purse
    objectName: "MoneyButton"
    signal clicked()
    width: parent ? parent.width : 380
    height: 60
    MouseArea { anchors.fill: parent; onClicked: purse.clicked() }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingS
        AppText {
            text: "◆"
            color: Theme.accent
            font.pixelSize: Theme.fontHeadline
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.get("tower_money_caption")
            font.weight: Font.DemiBold
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingS
        AppText {
            objectName: "MoneyLabel"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: "–"
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: Theme.textSecondary
            font.pixelSize: Theme.fontHeadline
        }
    }
}

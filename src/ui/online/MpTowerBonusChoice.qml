import QtQuick
import XB.Ui

// One bonus of the sheet: what it brings and its price in tower money.
Rectangle {
    id: choice
    signal clicked()
    property string glyph
    property alias title: titleText.text
    property alias detail: detailText.text
    property alias price: priceText
    width: parent ? parent.width : 320
    height: Math.max(64, texts.implicitHeight + 2 * Theme.spacingS)
    radius: Theme.radiusS
    color: area.pressed ? Theme.primarySoft : Theme.cardRaised
    MouseArea { id: area; anchors.fill: parent; onClicked: choice.clicked() }
    Rectangle {
        id: badge
        x: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: Theme.primarySoft
        AppText {
            anchors.centerIn: parent
            text: choice.glyph
            color: Theme.primary
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: cost.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            id: titleText
            width: parent.width
            wrapMode: Text.WordWrap
            font.weight: Font.Bold
        }
        AppText {
            id: detailText
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
    Row {
        id: cost
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs
        AppText { text: "◆"; color: Theme.accent }
        AppText {
            id: priceText
            textFormat: Text.PlainText
            text: "–"
            font.weight: Font.Bold
        }
    }
}

import QtQuick
import XB.Ui

// A tile of the online hub that opens one mode: a coloured badge with the
// mode's glyph, its name and a line or two about it; the tile grows to show
// them whole.
Card {
    id: tile
    property alias title: titleText.text
    property alias subtitle: subtitleText.text
    property alias glyph: glyphText.text
    property color accent: Theme.primary
    property alias titleItem: titleText
    property alias subtitleItem: subtitleText
    default property alias extra: extraLayer.data
    signal clicked()
    height: Math.max(76, texts.implicitHeight + 2 * Theme.spacingM)
    MouseArea { anchors.fill: parent; onClicked: tile.clicked() }
    Rectangle {
        id: badge
        width: 44; height: 44; radius: 22
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        color: tile.accent
        AppText {
            id: glyphText
            anchors.centerIn: parent
            color: Theme.textOnClub(badge.color)
            font.pixelSize: 20
            font.weight: Font.Bold
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            id: titleText
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.weight: Font.Bold
        }
        AppText {
            id: subtitleText
            width: parent.width
            visible: text.length > 0
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
    Item { id: extraLayer; anchors.fill: parent }
}

import QtQuick
import XB.Ui

// A square shortcut of the hub: a coloured badge with a short mark and its label.
Rectangle {
    id: tile
    property string mark
    property string label
    property color accent: Theme.primary
    property alias labelItem: labelText
    signal clicked()
    width: 88
    height: 84
    radius: Theme.radiusM
    color: area.pressed ? Theme.cardRaised : Theme.card
    border.width: Theme.dark ? 1 : 0
    border.color: Theme.divider

    Rectangle {
        id: badge
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 36
        height: 36
        radius: 18
        color: Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, Theme.dark ? 0.3 : 0.14)
        AppText {
            anchors.centerIn: parent
            text: tile.mark
            color: ColorUtils.ReadableOn(Theme.dark ? Qt.lighter(tile.accent, 1.5) : tile.accent,
                                         Qt.tint(tile.color, badge.color))
            font.pixelSize: Theme.fontLabel
            font.weight: Font.ExtraBold
        }
    }
    AppText {
        id: labelText
        anchors.top: badge.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.spacingS
        horizontalAlignment: Text.AlignHCenter
        text: tile.label
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        // A long name (a ballpark's) wraps onto two lines, and shrinks a little
        // when a word is wider than the tile, before anything is cut.
        height: tile.height - y - Theme.spacingXs
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontCaption - 3
        elide: Text.ElideRight
        lineHeight: 0.9
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: tile.clicked() }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}

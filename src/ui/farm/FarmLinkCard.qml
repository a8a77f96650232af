import QtQuick
import XB.Ui

// A tappable card of a farm screen: an overline, a line of text and a chevron.
Card {
    id: link
    property string overline
    property alias text: body.text
    property alias textObjectName: body.objectName
    signal clicked()
    height: column.implicitHeight + 2 * Theme.spacingL
    color: area.pressed ? Theme.cardRaised : Theme.card
    Column {
        id: column
        anchors.left: parent.left
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingXs
        SectionHeader { text: link.overline }
        AppText {
            id: body
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
    }
    AppText {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        text: "›"
        color: Theme.primary
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: link.clicked() }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}

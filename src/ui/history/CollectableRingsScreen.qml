import QtQuick
import XB.Ui

// The album of championship rings: the count won, then every ring of the
// catalogue, two to a row.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("rings_title")
    }
    Card {
        id: summary
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingL
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        height: 76
        AppText {
            id: count
            objectName: "TotalCountLabel"
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.ExtraBold
            color: Theme.accent
        }
        AppText {
            anchors.left: count.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: Translations.get("rings_caption")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }
    GridView {
        objectName: "Content"
        property QtObject controller: screen.controller
        anchors.top: summary.bottom
        anchors.topMargin: Theme.spacingM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.spacingL - Theme.spacingXs
        anchors.rightMargin: Theme.spacingL - Theme.spacingXs
        clip: true
        cellWidth: width / 2
        cellHeight: 212
        boundsBehavior: Flickable.StopAtBounds
        model: 0
        delegate: Item {
            id: slot
            required property int index
            width: GridView.view ? GridView.view.cellWidth : 180
            height: GridView.view ? GridView.view.cellHeight : 212
            CollectableRingCellLayout {
                id: row
                anchors.fill: parent
                anchors.margins: Theme.spacingXs
                function bind() { if (slot.GridView.view && slot.GridView.view.controller) slot.GridView.view.controller.BindRow(row, slot.index) }
                Component.onCompleted: bind()
            }
            onIndexChanged: row.bind()
        }
    }
}

import QtQuick
import XB.Ui

// The items the prodigy owns and does not wear, two to a row.
ScreenLayout {
    id: screen
    property bool isFullCatalogMode: false

    ScreenToolbar {
        id: toolbar
        title: Translations.get("prodigy_item_picker_title")
    }

    GridView {
        id: grid
        objectName: "Content"
        signal rowTapped(int row)
        // Each tile, once made, for the screen to fill.
        signal caseCreated(var tile, int row)
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        clip: true
        cellWidth: width / 3
        cellHeight: 148
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "EquipmentCasePrefab" + index
            width: grid.cellWidth
            height: grid.cellHeight
            signal clicked()
            onClicked: grid.rowTapped(index)
            EquipmentCase {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - Theme.spacingS
                onClicked: parent.clicked()
                Component.onCompleted: grid.caseCreated(this, parent.index)
            }
        }
    }

    Card {
        objectName: "EmptyItemsCard"
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingL
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        height: 96
        visible: false
        AppText {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingL
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.get("prodigy_item_picker_empty")
            color: Theme.textSecondary
        }
    }

    ProdigyItemDetailsDialogLayout { objectName: "ProdigyItemDetailsDialog" }
}

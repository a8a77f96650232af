import QtQuick
import XB.Ui

// The equipment on offer with its prices, and the countdown to new stock.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("prodigy_shop_title")
    }

    Card {
        id: header
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingL
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        height: 112
        Column {
            x: Theme.spacingL; y: Theme.spacingL
            spacing: 0
            AppText { objectName: "ProdigyPointsLabel"; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold; color: Theme.accent }
            AppText { text: Translations.get("prodigy_points"); color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
            Item { width: 1; height: Theme.spacingS }
            AppText { objectName: "ShopRefreshTimeLabel"; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
        }
        AppButton {
            objectName: "RefreshButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            style: "secondary"
        }
    }

    GridView {
        id: grid
        objectName: "Content"
        signal rowTapped(int row)
        // Each tile, once made, for the screen to fill.
        signal caseCreated(var tile, int row)
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        clip: true
        cellWidth: width / 3
        cellHeight: 156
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
                height: 148
                onClicked: parent.clicked()
                Component.onCompleted: grid.caseCreated(this, parent.index)
            }
        }
    }

    ProdigyItemDetailsDialogLayout { objectName: "ProdigyItemDetailsDialog" }
}

import QtQuick
import XB.Ui

// The weekly event's shop: the event coins held, then every player of the
// event's collections with his price.
ScreenLayout {
    id: screen
    property QtObject controller
    property bool isPurchasing: false

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_live_shop_title")
        ToolbarAction { objectName: "HelpButton"; label: "?" }
    }
    Rectangle {
        id: wallet
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        color: Theme.header
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingM
            Rectangle {
                width: 32; height: 32; radius: 16
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.accent
                AppText { anchors.centerIn: parent; text: "E"; color: "#3A2A00"; font.weight: Font.ExtraBold }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "CurrencyLabel"
                    color: Theme.textOnHeader
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                }
                AppText {
                    text: Translations.get("mp_live_shop_currency")
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
    }
    ListView {
        id: list
        objectName: "Content"
        anchors.top: wallet.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: Theme.spacingS
        topMargin: Theme.spacingL
        bottomMargin: Theme.spacingXl
        leftMargin: Theme.spacingL
        rightMargin: Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        model: []
        header: AppText {
            width: list.width - list.leftMargin - list.rightMargin
            height: implicitHeight + Theme.spacingM
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            text: Translations.get("mp_live_shop_hint")
        }
        delegate: MpLiveShopCellLayout {
            required property int index
            required property var modelData
            objectName: "ShopCell_" + index
            width: list.width - list.leftMargin - list.rightMargin
            cellData: modelData
            tappable: !screen.isPurchasing
            onClicked: if (screen.controller && !screen.isPurchasing) screen.controller.OnCellClick(index)
        }
    }
    ConfirmPopup {
        objectName: "ConfirmPopup"
        confirmText: Translations.get("mp_live_shop_confirm_buy")
    }
    MpLoadingLayer {}
}

import QtQuick
import XB.Ui

// The saga items for sale, each bought with saga tokens.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("saga_shop_title")
    }
    SagaWalletBar {
        id: wallet
        anchors.top: toolbar.bottom
    }
    Flickable {
        anchors.top: wallet.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: list
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                text: Translations.get("saga_shop_hint")
            }
            Repeater {
                objectName: "Content"
                model: []
                delegate: Card {
                    id: cell
                    required property int index
                    required property var modelData
                    objectName: "StoreCell_" + index
                    signal clicked()
                    width: list.width
                    height: Math.max(88, texts.implicitHeight + 2 * Theme.spacingM)
                    onClicked: if (screen.controller) screen.controller.OnBuyItemClick(index)
                    MouseArea { objectName: "CellButton"; anchors.fill: parent; onClicked: cell.clicked() }
                    Rectangle {
                        id: icon
                        objectName: "ItemIcon"
                        x: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        width: 52; height: 52; radius: 26
                        color: cell.modelData.itemId === "reset" ? "#3F8CD9" : cell.modelData.itemId === "autowin" ? "#27AE60" : cell.modelData.itemId === "easy_mode" ? "#E67E22" : "#8E44AD"
                        AppText { anchors.centerIn: parent; text: cell.modelData.name.charAt(0); color: "#FFFFFF"; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
                    }
                    Column {
                        id: texts
                        anchors.left: icon.right
                        anchors.leftMargin: Theme.spacingM
                        anchors.right: price.left
                        anchors.rightMargin: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText { objectName: "ItemName"; width: parent.width; text: cell.modelData.name; font.weight: Font.Bold }
                        AppText { width: parent.width; text: cell.modelData.description; wrapMode: Text.WordWrap; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                        AppText { objectName: "ItemHeld"; text: cell.modelData.held; color: Theme.primary; font.pixelSize: Theme.fontCaption; font.weight: Font.DemiBold }
                    }
                    Rectangle {
                        id: price
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        width: priceRow.implicitWidth + 2 * Theme.spacingM
                        height: 36
                        radius: 18
                        color: Theme.primarySoft
                        Row {
                            id: priceRow
                            anchors.centerIn: parent
                            spacing: Theme.spacingXs
                            Rectangle {
                                objectName: "PriceIcon"
                                width: 18; height: 18; radius: 9
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.accent
                                AppText { anchors.centerIn: parent; text: "S"; color: "#3A2A00"; font.pixelSize: 10; font.weight: Font.Bold }
                            }
                            AppText { objectName: "ItemPrice"; text: cell.modelData.price; color: Theme.primary; font.weight: Font.Bold }
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        id: particles
        objectName: "PurchaseParticles"
        function play() { burst.restart() }
        anchors.centerIn: parent
        width: 120; height: 120; radius: 60
        color: "transparent"
        border.width: 8
        border.color: Theme.accent
        opacity: 0
        SequentialAnimation {
            id: burst
            ParallelAnimation {
                NumberAnimation { target: particles; property: "opacity"; from: 0.9; to: 0; duration: 600 }
                NumberAnimation { target: particles; property: "scale"; from: 0.4; to: 1.8; duration: 600 }
            }
        }
    }
    MpLoadingLayer {}
}

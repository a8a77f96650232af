import QtQuick
import XB.Ui

// The franchise player's item store. Its MyPlayerItemsStoreScreen class
// fills the list with the day's picks and the featured item.
ScreenLayout {
    id: screen
    property int availableItems: 4
    property Component headerTemplate: Component { MyPlayerSectionHeader {} }
    property Component itemTemplate: Component { MyPlayerShoeCell {} }
    property Component heroItemTemplate: Component { MyPlayerShoeCell { hero: true } }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_items_store_title")
        MyPlayerPointsPill { label.objectName: "CurrencyLabel" }
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column { id: list; objectName: "Content"; width: scroller.width }
    }

    GamePopup {
        objectName: "DetailsPopup"
        title: Translations.get("my_player_items_details_title")
        MyPlayerShoeCell {
            objectName: "DetailsItemCell"
            width: parent.width + 2 * Theme.spacingL
            x: -Theme.spacingL
        }
        AppButton {
            objectName: "DetailsBuyButton"
            width: parent.width
            text: Translations.get("my_player_items_buy_confirm")
        }
        AppButton {
            objectName: "DetailsCloseButton"
            width: parent.width
            style: "quiet"
            text: Translations.get("my_player_items_details_close")
        }
    }

    Item {
        objectName: "LoadingLayout"
        anchors.fill: parent
        z: 200
        visible: false
        opacity: 0
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: 220; height: 120
            radius: Theme.radiusL
            Column {
                anchors.centerIn: parent
                spacing: Theme.spacingM
                Rectangle {
                    id: spinner
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 34; height: 34; radius: 17
                    color: "transparent"
                    border.width: 4
                    border.color: Theme.primarySoft
                    Rectangle { width: 10; height: 10; radius: 5; color: Theme.primary; x: 12; y: -3 }
                    RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.visible }
                }
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: Translations.get("my_player_items_loading"); color: Theme.textSecondary }
            }
        }
    }
}

import QtQuick
import XB.Ui

// The franchise player's locker. Its MyPlayerMyShoesScreen class lists the
// owned items; a tap on one wears it.
ScreenLayout {
    id: screen
    property Component headerTemplate: Component { MyPlayerSectionHeader {} }
    property Component itemTemplate: Component { MyPlayerShoeCell {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_items_locker_title")
    }

    Card {
        id: collector
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingL
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        height: 84
        Column {
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText { text: Translations.get("my_player_items_collection"); color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
            AppText { objectName: "CollectorCountLabel"; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold; color: Theme.accent }
        }
        AppButton {
            objectName: "ShopButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            text: Translations.get("my_player_items_open_store")
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    Flickable {
        id: scroller
        anchors.top: collector.bottom
        anchors.topMargin: Theme.spacingS
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column { id: list; objectName: "Content"; width: scroller.width }
    }
}

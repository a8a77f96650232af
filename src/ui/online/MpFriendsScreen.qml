import QtQuick
import XB.Ui

// The user's friends: tap one to play him, or open his menu.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_friends_title")
        ToolbarAction {
            objectName: "AddFriendButton"
            label: "+"
        }
    }
    ListView {
        objectName: "Content"
        anchors.top: toolbar.bottom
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
        delegate: MpFriendRow {
            required property int index
            required property var modelData
            objectName: "FriendCell_" + index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            entry: modelData
            onTapped: if (screen.controller) screen.controller.OnRowClick(index)
            onMenuTapped: if (screen.controller) screen.controller.OnRowMenuClick(index)
        }
    }
    EmptyMessage {
        objectName: "EmptyView"
        glyph: "☺"
        text: Translations.get("mp_friends_empty")
    }
    GameBottomSheet {
        objectName: "AddFriendSheet"
        title: Translations.get("mp_friends_add_title")
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("mp_friends_add_hint")
        }
        AppTextField {
            objectName: "AddFriendTagField"
            width: parent.width
            placeholderText: Translations.get("mp_friends_add_tag_hint")
        }
        AppButton { objectName: "ValidateAddFriendButton"; width: parent.width; text: Translations.get("mp_friends_add_validate") }
    }
    GenericStringPickerPopup { objectName: "ActionPicker" }
    MpProfileCard { objectName: "MpProfilePopup" }
    MpLoadingLayer {}
}

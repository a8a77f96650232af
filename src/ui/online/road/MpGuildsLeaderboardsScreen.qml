import QtQuick
import XB.Ui

// The guild directory, best guild first; a tap opens the guild or picks it.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_road_guild_leaderboards_title")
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
        delegate: MpGuildRow {
            required property int index
            required property var modelData
            objectName: "MpGuildCell_" + index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            entry: modelData
            onTapped: if (screen.controller) screen.controller.OnGuildClick(index)
        }
    }
    MpGuildPopup { objectName: "MpGuildPopup" }
    MpLoadingLayer {}
}

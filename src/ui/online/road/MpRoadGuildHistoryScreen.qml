import QtQuick
import XB.Ui

// Everything that happened to the user's guild, latest first.
ScreenLayout {
    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_road_guild_history_title")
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
        delegate: MpGuildHistoryRow {
            required property int index
            required property var modelData
            objectName: "MpGuildHistoryCell_" + index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            entry: modelData
        }
    }
    MpLoadingLayer {}
}

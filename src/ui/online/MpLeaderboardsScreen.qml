import QtQuick
import XB.Ui

// The six online rankings, one per tab.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_leaderboards_title")
    }
    MpTabBar {
        id: tabBar
        controller: screen.controller
        labels: Translations.array("mp_leaderboards_tabs")
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
    }
    MpRankingList {
        controller: screen.controller
        anchors.top: tabBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    EmptyMessage {
        objectName: "ErrorLayout"
        glyph: "⚠"
        text: Translations.get("mp_rankings_error")
    }
    MpProfileCard { objectName: "MpProfilePopup" }
    MpLoadingLayer {}
}

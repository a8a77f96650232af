import QtQuick
import XB.Ui

// One online ranking.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_leaderboards_title")
    }
    MpRankingList {
        controller: screen.controller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    MpProfileCard { objectName: "MpProfilePopup" }
    MpLoadingLayer {}
}

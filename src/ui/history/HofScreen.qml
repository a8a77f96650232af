import QtQuick
import XB.Ui

// The hall of fame: one card per team, the user's team first, with a row
// per player inducted under it.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("hof_screen_title")
    }
    Item {
        objectName: "Content"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        ListView {
            objectName: "TeamsContainer"
            property QtObject controller: screen.controller
            anchors.fill: parent
            clip: true
            spacing: Theme.spacingM
            topMargin: Theme.spacingL
            bottomMargin: Theme.spacingXl
            leftMargin: Theme.spacingL
            rightMargin: Theme.spacingL
            boundsBehavior: Flickable.StopAtBounds
            model: 0
            delegate: HofTeamCellLayout {
                id: row
                required property int index
                width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
                function bind() { if (ListView.view && ListView.view.controller) ListView.view.controller.BindRow(row, index) }
                Component.onCompleted: bind()
                onIndexChanged: bind()
            }
        }
    }
    EmptyMessage {
        objectName: "EmptyView"
        glyph: "♛"
        text: Translations.get("hof_empty")
    }
}

import QtQuick
import XB.Ui

// Every finished season of the league, newest first, one card each.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("history_title")
    }
    ListView {
        objectName: "Content"
        property QtObject controller: screen.controller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: Theme.spacingM
        topMargin: Theme.spacingL
        bottomMargin: Theme.spacingXl
        leftMargin: Theme.spacingL
        rightMargin: Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        model: 0
        delegate: HistoryCellLayout {
            id: row
            required property int index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            function bind() { if (ListView.view && ListView.view.controller) ListView.view.controller.BindRow(row, index) }
            Component.onCompleted: bind()
            onIndexChanged: bind()
        }
    }
    EmptyMessage {
        objectName: "NoHistoryMessage"
        glyph: "★"
        text: Translations.get("history_no_history")
    }
}

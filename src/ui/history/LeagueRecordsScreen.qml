import QtQuick
import XB.Ui

// The league's records: a section for batters, one for pitchers, one row
// per record with its holder, his team and the year.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("records_title")
    }
    ListView {
        objectName: "Content"
        property QtObject controller: screen.controller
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
        model: 0
        delegate: LeagueRecordCellLayout {
            id: row
            required property int index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            function bind() { if (ListView.view && ListView.view.controller) ListView.view.controller.BindRow(row, index) }
            Component.onCompleted: bind()
            onIndexChanged: bind()
            onClicked: if (ListView.view && ListView.view.controller) ListView.view.controller.OnRowClick(index)
        }
    }
    EmptyMessage {
        objectName: "NoHistoryMessage"
        glyph: "★"
        text: Translations.get("records_no_history")
    }
}

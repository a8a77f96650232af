import QtQuick
import XB.Ui

// The club's season: every game with today's and the calendar's milestones
// between them.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("schedule_coach_title")
    }
    ListView {
        objectName: "ScrollView"
        property QtObject controller: screen.controller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: Theme.spacingS
        topMargin: Theme.spacingM
        bottomMargin: Theme.spacingXl
        leftMargin: Theme.spacingL
        rightMargin: Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        model: 0
        delegate: ScheduleRowLayout {
            id: row
            required property int index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            function bind() { if (ListView.view && ListView.view.controller) ListView.view.controller.BindRow(row, index) }
            Component.onCompleted: bind()
            onIndexChanged: bind()
            onClicked: if (ListView.view && ListView.view.controller) ListView.view.controller.OnRowClick(index)
        }
    }
}

import QtQuick
import XB.Ui

// One league day: its games, the club's first, and the way to the days
// around it.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("schedule_title")
    }
    Rectangle {
        id: dayBar
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 60
        color: Theme.card
        AppButton {
            objectName: "PreviousDayButton"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 40
            style: "secondary"
            text: "‹"
        }
        AppText {
            objectName: "CurrentDayLabel"
            anchors.centerIn: parent
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppButton {
            objectName: "NextDayButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 40
            style: "secondary"
            text: "›"
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }
    ListView {
        objectName: "Content"
        property QtObject controller: screen.controller
        anchors.top: dayBar.bottom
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
    EmptyMessage {
        objectName: "NoGamesMessage"
        glyph: "◷"
        text: Translations.get("schedule_no_games")
    }
}

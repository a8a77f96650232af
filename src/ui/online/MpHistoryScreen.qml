import QtQuick
import XB.Ui

// The online champions of the past, newest first.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_history_title")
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
        delegate: Card {
            id: row
            required property int index
            required property var modelData
            objectName: "MpHistoryCell_" + index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            height: 76
            signal clicked()
            onClicked: if (screen.controller) screen.controller.OnRowClick(index)
            MouseArea { anchors.fill: parent; onClicked: row.clicked() }
            TeamLogo {
                id: crest
                objectName: "TeamLogo"
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 48; height: 48
                logo: row.modelData.logo
                teamColor: row.modelData.teamColor
            }
            Column {
                anchors.left: crest.right
                anchors.leftMargin: Theme.spacingM
                anchors.right: date.left
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "CellTitle"
                    width: parent.width
                    text: row.modelData.title
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 0.8
                }
                AppText {
                    objectName: "TeamName"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: row.modelData.teamName
                    color: row.modelData.teamColor.length > 0 ? TeamVisuals.teamColor(row.modelData.teamColor, Theme.dark) : Theme.text
                    font.weight: Font.Bold
                }
            }
            AppText {
                id: date
                objectName: "HistoryDate"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.date
                color: Theme.textMuted
                font.pixelSize: Theme.fontLabel
            }
        }
    }
    EmptyMessage {
        objectName: "EmptyView"
        glyph: "🏆"
        text: Translations.get("mp_history_empty")
        visible: false
    }
    MpLoadingLayer {}
}

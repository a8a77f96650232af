import QtQuick
import XB.Ui

// The news of the online league, newest first.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_news_title")
    }
    ListView {
        objectName: "Content"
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
        model: []
        delegate: Card {
            id: row
            required property int index
            required property var modelData
            objectName: "MpNewsCell_" + index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            height: newsColumn.implicitHeight + 2 * Theme.spacingXl
            Column {
                id: newsColumn
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingS
                AppText {
                    objectName: "NewsTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    text: row.modelData.title
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "NewsText"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    text: row.modelData.body
                    color: Theme.textSecondary
                    lineHeight: 1.2
                }
            }
        }
    }
    MpLoadingLayer {}
}

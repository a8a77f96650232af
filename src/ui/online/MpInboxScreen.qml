import QtQuick
import XB.Ui

// The online inbox: one row per message, and the open message above the list.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_inbox_title")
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
            objectName: "MpInboxCell_" + index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            height: 68
            signal clicked()
            onClicked: if (screen.controller) screen.controller.OnMessageClick(index)
            MouseArea { anchors.fill: parent; onClicked: row.clicked() }
            MpInboxIcon {
                id: rowIcon
                objectName: "Icon"
                icon: row.modelData.icon
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                objectName: "Subject"
                anchors.left: rowIcon.right
                anchors.leftMargin: Theme.spacingM
                anchors.right: unread.left
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.modelData.subject
                font.weight: row.modelData.isRead ? Font.Normal : Font.Bold
                color: row.modelData.isRead ? Theme.textSecondary : Theme.text
            }
            Rectangle {
                id: unread
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10; radius: 5
                color: Theme.primary
                visible: !row.modelData.isRead
            }
        }
    }
    EmptyMessage {
        objectName: "EmptyView"
        glyph: "✉"
        text: Translations.get("mp_inbox_empty")
    }
    Item {
        objectName: "DetailsLayout"
        anchors.fill: parent
        visible: false
        z: 20
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            objectName: "DetailsPanel"
            readonly property real restY: (parent.height - height) / 2
            x: Theme.spacingL
            y: restY
            width: parent.width - 2 * Theme.spacingL
            height: Math.min(parent.height - 2 * Theme.spacingXxl, details.implicitHeight + 2 * Theme.spacingXl)
            radius: Theme.radiusL
            Column {
                id: details
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                Row {
                    width: parent.width
                    spacing: Theme.spacingM
                    MpInboxIcon { objectName: "DetailsIcon" }
                    Column {
                        width: parent.width - 40 - Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText {
                            objectName: "DetailsTitle"
                            width: parent.width
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.Bold
                        }
                        AppText {
                            objectName: "DetailsDate"
                            width: parent.width
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontCaption
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                AppText {
                    objectName: "DetailsText"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    lineHeight: 1.25
                }
                Row {
                    width: parent.width
                    spacing: Theme.spacingS
                    AppButton {
                        objectName: "DeleteMessageButton"
                        width: (parent.width - Theme.spacingS) / 2
                        style: "secondary"
                        text: Translations.get("mp_inbox_delete")
                    }
                    AppButton {
                        objectName: "CloseDetailsButton"
                        width: (parent.width - Theme.spacingS) / 2
                        text: Translations.get("mp_inbox_close")
                    }
                }
            }
        }
    }
    MpLoadingLayer {}
}

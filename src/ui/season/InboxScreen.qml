import QtQuick
import XB.Ui

// The letters, newest first, unread ones tinted and in bold; a letter opens
// over the list with its sender, the player it concerns and its action.
ScreenLayout {
    id: screen

    property color unreadColor: "#E6EEFC"
    property color unreadDarkColor: "#1B2A45"

    ScreenToolbar {
        id: toolbar
        objectName: "ToolbarBackground"
        title: Translations.get("inbox_title")
        Rectangle {
            objectName: "DeleteAllMessagesButton"
            signal clicked()
            width: deleteAllLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, deleteAllArea.pressed ? 0.28 : 0.14)
            AppText {
                id: deleteAllLabel
                anchors.centerIn: parent
                text: Translations.get("inbox_delete_all")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            MouseArea { id: deleteAllArea; anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    ListView {
        id: list
        objectName: "ScrollView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        topMargin: Theme.spacingM
        bottomMargin: Theme.spacingM
        spacing: Theme.spacingS
        cacheBuffer: 400
        delegate: Item {
            id: cell
            objectName: "InboxCell_" + index
            signal clicked()
            width: ListView.view.width
            height: 76
            onClicked: ListView.view.model.Open(index)
            Rectangle {
                objectName: "CellBackground"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: parent.height
                radius: Theme.radiusM
                color: isRead ? (Theme.dark ? ColorUtils.darkModeBackground : "#FFFFFF")
                              : (Theme.dark ? screen.unreadDarkColor : screen.unreadColor)
                border.width: Theme.dark ? 1 : 0
                border.color: Theme.divider
                scale: area.pressed ? 0.98 : 1
                Rectangle {
                    objectName: "SenderImage"
                    id: badge
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44; height: 44; radius: 22
                    color: Theme.primary
                    AppText {
                        objectName: "SenderLetter"
                        anchors.centerIn: parent
                        text: senderLetter
                        color: Theme.textOnPrimary
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                }
                Column {
                    anchors.left: badge.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: chip.visible ? chip.left : parent.right
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        objectName: "Sender"
                        width: parent.width
                        text: sender
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                    }
                    AppText {
                        objectName: "Subject"
                        width: parent.width
                        text: subject
                        font.pixelSize: Theme.fontBody
                        font.bold: !isRead
                    }
                }
                Rectangle {
                    id: chip
                    objectName: "Icon"
                    visible: icon.length > 0
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: chipLabel.implicitWidth + 2 * Theme.spacingS
                    height: 22
                    radius: 11
                    color: Theme.primarySoft
                    AppText {
                        id: chipLabel
                        anchors.centerIn: parent
                        text: icon === "draft" ? Translations.get("inbox_tag_draft")
                            : icon === "ballpark" ? Translations.get("inbox_tag_ballpark")
                            : icon === "free_agents" ? Translations.get("inbox_tag_free_agents")
                            : icon === "trades" ? Translations.get("inbox_tag_trades")
                            : icon === "university" ? Translations.get("inbox_tag_university") : ""
                        color: Theme.primary
                        font.pixelSize: Theme.fontOverline
                        font.weight: Font.Bold
                    }
                }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    Column {
        objectName: "EmptyView"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingL
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88; height: 64; radius: Theme.radiusS
            color: Theme.dark ? "#3A4559" : "#C9D1DC"
            Rectangle { x: 8; y: 10; width: 72; height: 3; radius: 1.5; rotation: 24; transformOrigin: Item.Left; color: Theme.background }
            Rectangle { x: 8; y: 10; width: 72; height: 3; radius: 1.5; rotation: -24; transformOrigin: Item.Right; color: Theme.background }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("inbox_empty")
        }
    }

    // The open letter, over the list.
    Rectangle {
        id: details
        objectName: "DetailsLayout"
        property real slide: 0
        visible: false
        anchors.fill: parent
        z: 5
        color: Theme.background
        transform: Translate { y: details.slide }
        MouseArea { anchors.fill: parent }

        Rectangle {
            id: detailsBar
            objectName: "DetailsToolbarBackground"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 64
            color: Theme.header
            Item {
                id: close
                objectName: "CloseDetailsButton"
                signal clicked()
                width: Theme.touchTarget; height: Theme.touchTarget
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingXs
                anchors.verticalCenter: parent.verticalCenter
                Rectangle { width: 12; height: 2.5; radius: 1.25; color: Theme.textOnHeader; x: 17; y: parent.height / 2 - 4.5; rotation: -45 }
                Rectangle { width: 12; height: 2.5; radius: 1.25; color: Theme.textOnHeader; x: 17; y: parent.height / 2 + 2.5; rotation: 45 }
                MouseArea { anchors.fill: parent; onClicked: close.clicked() }
                PlaySound { soundToPlay: FxManager.MENU_CLICK }
            }
            AppText {
                anchors.left: close.right
                anchors.verticalCenter: parent.verticalCenter
                text: Translations.get("inbox_title")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            Rectangle {
                objectName: "DeleteMessageButton"
                signal clicked()
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: deleteLabel.implicitWidth + 2 * Theme.spacingM
                height: 32
                radius: 16
                color: Qt.rgba(1, 1, 1, deleteArea.pressed ? 0.28 : 0.14)
                AppText {
                    id: deleteLabel
                    anchors.centerIn: parent
                    text: Translations.get("inbox_delete")
                    color: Theme.textOnHeader
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.DemiBold
                }
                MouseArea { id: deleteArea; anchors.fill: parent; onClicked: parent.clicked() }
            }
        }

        Flickable {
            anchors.top: detailsBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentHeight: letter.height + 2 * Theme.spacingL
            clip: true
            Card {
                id: letter
                x: Theme.spacingL
                y: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: letterColumn.height + 2 * Theme.spacingL
                Column {
                    id: letterColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Item {
                        objectName: "AuthorButton"
                        signal clicked()
                        width: parent.width
                        height: 52
                        Rectangle {
                            id: senderBadge
                            objectName: "DetailsSenderBackground"
                            width: 48; height: 48; radius: 24
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.primary
                            AppText {
                                objectName: "DetailsSenderLetter"
                                anchors.centerIn: parent
                                color: Theme.textOnPrimary
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.Bold
                            }
                        }
                        Column {
                            anchors.left: senderBadge.right
                            anchors.leftMargin: Theme.spacingM
                            anchors.right: avatar.left
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                objectName: "DetailsSender"
                                width: parent.width
                                font.weight: Font.DemiBold
                            }
                            AppText {
                                objectName: "DetailsTeamSender"
                                width: parent.width
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontCaption
                            }
                        }
                        AvatarView {
                            id: avatar
                            objectName: "DetailsPlayerAvatar"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 52; height: 52
                        }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    AppText {
                        objectName: "DetailsSubject"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "DetailsText"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        textFormat: Text.StyledText
                        linkColor: Theme.primary
                        lineHeight: 1.25
                        color: Theme.textSecondary
                    }
                    Rectangle {
                        objectName: "ActionButton"
                        signal clicked()
                        visible: false
                        width: parent.width
                        height: Theme.buttonHeight
                        radius: height / 2
                        color: actionArea.pressed ? Theme.primaryPressed : Theme.primary
                        AppText {
                            objectName: "ActionButtonText"
                            anchors.centerIn: parent
                            color: Theme.textOnPrimary
                            font.weight: Font.DemiBold
                        }
                        MouseArea { id: actionArea; anchors.fill: parent; onClicked: parent.clicked() }
                        PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
                    }
                    AppButton {
                        objectName: "DiscordButton"
                        visible: false
                        width: parent.width
                        style: "secondary"
                        text: Translations.get("inbox_chat_with_us")
                    }
                }
            }
        }
    }
}

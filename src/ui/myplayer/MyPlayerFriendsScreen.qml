import QtQuick
import XB.Ui

// The franchise player's friends; a friend's letters in a panel above the
// list, and the challenge popup with its wait and result.
ScreenLayout {
    id: screen
    property Component friendCellPrefab: Component { MyPlayerFriendCell {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_friends_title")
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: page.implicitHeight + 2 * Theme.spacingL
        clip: true
        Column {
            id: page
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            AppText {
                width: parent.width
                text: Translations.get("my_player_friends_hint")
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
            }
            Column {
                objectName: "Content"
                width: parent.width
                spacing: Theme.spacingS
            }
        }
    }

    Rectangle {
        id: details
        objectName: "DetailsLayout"
        property bool shown: false
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 3
        color: Theme.background
        opacity: shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        // Taps on the panel never reach the list below it.
        MouseArea { anchors.fill: parent }

        Item {
            id: panel
            anchors.fill: parent
            transform: Translate { id: slide }
            NumberAnimation {
                objectName: "DetailsLayoutAnimation"
                target: slide
                property: "y"
                from: 56
                to: 0
                duration: 300
                easing.type: Easing.OutCubic
            }

            Card {
                id: header
                x: Theme.spacingL
                y: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: 96
                Rectangle {
                    id: portrait
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    radius: 32
                    color: Theme.primarySoft
                    clip: true
                    AppText {
                        anchors.centerIn: parent
                        text: detailsTitle.text.trim().charAt(0).toUpperCase()
                        textFormat: Text.PlainText
                        color: Theme.primary
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        visible: !detailsAvatar.visible
                    }
                    AvatarView {
                        id: detailsAvatar
                        objectName: "DetailsAvatarView"
                        anchors.fill: parent
                        visible: false
                    }
                }
                Column {
                    anchors.left: portrait.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: closeDetails.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        id: detailsTitle
                        objectName: "DetailsTitle"
                        width: parent.width
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "DetailsScoreLabel"
                        width: parent.width
                        visible: text.length > 0
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                    }
                    AppText {
                        width: parent.width
                        text: Translations.get("my_player_friends_conversation")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                    }
                }
                Item {
                    id: closeDetails
                    objectName: "CloseDetailsButton"
                    signal clicked()
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: Theme.touchTarget
                    height: Theme.touchTarget
                    // A cross.
                    Rectangle { anchors.centerIn: parent; width: 18; height: 2.5; radius: 1.25; color: Theme.textSecondary; rotation: 45 }
                    Rectangle { anchors.centerIn: parent; width: 18; height: 2.5; radius: 1.25; color: Theme.textSecondary; rotation: -45 }
                    MouseArea { anchors.fill: parent; onClicked: closeDetails.clicked() }
                    PlaySound { soundToPlay: FxManager.MENU_CLICK }
                }
            }

            ListView {
                objectName: "DetailsContent"
                anchors.top: header.bottom
                anchors.topMargin: Theme.spacingL
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.bottom: writing.visible ? writing.top : parent.bottom
                anchors.bottomMargin: Theme.spacingS
                clip: true
                spacing: Theme.spacingXs
                delegate: MyPlayerInboxMessageCell {
                    required property var modelData
                    text: modelData.text
                    author: modelData.author
                }
            }

            Column {
                objectName: "DetailsEmptyView"
                anchors.top: header.bottom
                anchors.topMargin: Theme.spacingXxl * 2
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 4 * Theme.spacingXl
                spacing: Theme.spacingS
                AppText {
                    width: parent.width
                    text: Translations.get("my_player_friends_no_messages")
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.DemiBold
                }
                AppText {
                    width: parent.width
                    text: Translations.get("my_player_friends_no_messages_hint")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLabel
                }
            }

            Rectangle {
                id: writing
                objectName: "WritingSection"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.buttonHeight + 2 * Theme.spacingL
                color: Theme.card
                Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.divider }
                AppButton {
                    objectName: "AskForGameButton"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingL
                    text: Translations.get("my_player_friends_challenge")
                }
            }
        }
    }

    GenericStringPickerPopup { objectName: "ActionsPicker" }

    GamePopup {
        objectName: "GamePopup"
        title: Translations.get("my_player_friends_game_title")

        Item {
            width: parent.width
            height: 84
            // A ball with its seams.
            Canvas {
                objectName: "GameLogo"
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width / 2 - width - Theme.spacingS
                width: 72
                height: 72
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.fillStyle = "#FFFFFF"
                    ctx.strokeStyle = "#C9D1DC"
                    ctx.lineWidth = 2
                    ctx.beginPath()
                    ctx.arc(36, 36, 33, 0, 2 * Math.PI)
                    ctx.fill()
                    ctx.stroke()
                    ctx.strokeStyle = "#D64545"
                    ctx.lineWidth = 2.5
                    ctx.beginPath()
                    ctx.arc(-6, 36, 30, -0.9, 0.9)
                    ctx.stroke()
                    ctx.beginPath()
                    ctx.arc(78, 36, 30, Math.PI - 0.9, Math.PI + 0.9)
                    ctx.stroke()
                }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width / 2 + Theme.spacingS
                width: 72
                height: 72
                radius: 36
                color: Theme.primarySoft
                clip: true
                AppText {
                    anchors.centerIn: parent
                    text: detailsTitle.text.trim().charAt(0).toUpperCase()
                    textFormat: Text.PlainText
                    color: Theme.primary
                    font.pixelSize: Theme.fontDisplay
                    font.weight: Font.Bold
                    visible: !gameAvatar.visible
                }
                AvatarView {
                    id: gameAvatar
                    objectName: "GameAvatarView"
                    anchors.fill: parent
                    visible: false
                }
            }
        }
        AppText {
            id: hint
            objectName: "GameHint"
            width: parent.width
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
            NumberAnimation {
                objectName: "GameHintFadeIn"
                target: hint
                property: "opacity"
                from: 0
                to: 1
                duration: 250
            }
        }
        Item {
            objectName: "GameProgressBarContainer"
            width: parent.width
            height: 24
            FillBar {
                objectName: "GameProgressBar"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 10
                fillColor: Theme.accent
                animationSpeed: 3
            }
        }
        AppButton {
            objectName: "CloseGameButton"
            width: parent.width
            text: Translations.get("close")
        }
    }
}

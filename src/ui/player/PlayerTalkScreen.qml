import QtQuick
import XB.Ui

// A talk with one player: his portrait on the club's colour, the chat, a
// typing line while he answers, and the coach's three openings. Its
// PlayerTalkScreen class fills the chat.
ScreenLayout {
    id: screen

    // One bubble: the coach's on the right in the primary colour, the
    // player's on the left on the card colour.
    component Bubble: Item {
        id: bubble
        property bool fromCoach: false
        width: parent ? parent.width : 0
        height: body.height + Theme.spacingS
        Rectangle {
            id: body
            objectName: "MessageBodyBackgroundColor"
            anchors.right: bubble.fromCoach ? parent.right : undefined
            anchors.left: bubble.fromCoach ? undefined : parent.left
            width: Math.min(bubble.width * 0.8, Math.max(message.implicitWidth, author.implicitWidth) + 2 * Theme.spacingL)
            height: author.implicitHeight + message.implicitHeight + 2 * Theme.spacingM + Theme.spacingXs
            radius: Theme.radiusM
            color: bubble.fromCoach ? Theme.primary : Theme.card
            border.width: bubble.fromCoach ? 0 : 1
            border.color: Theme.divider
            AppText {
                id: author
                objectName: "MessageAuthor"
                x: Theme.spacingL; y: Theme.spacingM
                width: parent.width - 2 * Theme.spacingL
                color: bubble.fromCoach ? Qt.rgba(1, 1, 1, 0.8) : Theme.primary
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
            }
            AppText {
                id: message
                objectName: "MessageText"
                anchors.top: author.bottom
                anchors.topMargin: Theme.spacingXs
                x: Theme.spacingL
                width: Math.min(implicitWidth, bubble.width * 0.8 - 2 * Theme.spacingL)
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                lineHeight: 1.15
                color: bubble.fromCoach ? Theme.textOnPrimary : Theme.text
            }
        }
    }

    component TalkButton: Rectangle {
        id: talk
        property alias text: label.text
        signal clicked()
        width: parent ? parent.width : 0
        height: Theme.buttonHeight
        radius: height / 2
        color: area.pressed ? Theme.primarySoft : Theme.card
        border.width: 1
        border.color: area.pressed ? Theme.primary : Theme.divider
        AppText { id: label; anchors.centerIn: parent; color: Theme.primary; font.weight: Font.Bold }
        MouseArea { id: area; anchors.fill: parent; onClicked: talk.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("player_info_talk")
    }

    Rectangle {
        id: band
        objectName: "BackgroundImage"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 168
        color: Theme.primary
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.35) }
            }
        }
        Column {
            anchors.centerIn: parent
            spacing: Theme.spacingS
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96; height: 96; radius: 48
                color: Qt.rgba(1, 1, 1, 0.18)
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.75)
                // His initial while he has no portrait.
                AppText {
                    anchors.centerIn: parent
                    visible: !avatar.visible
                    text: nameTitle.text.length > 0 ? nameTitle.text.charAt(0) : ""
                    color: "white"
                    font.pixelSize: 38
                    font.weight: Font.ExtraBold
                }
                AvatarView { id: avatar; objectName: "AvatarView"; anchors.fill: parent; anchors.margins: 4 }
            }
            AppText {
                id: nameTitle
                objectName: "PlayerNameTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                font.pixelSize: Theme.fontTitle
                font.weight: Font.ExtraBold
            }
        }
    }

    Flickable {
        id: chat
        anchors.top: band.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentHeight: messages.height + 2 * Theme.spacingL
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: messages
            objectName: "Content"
            property Component messageCellTemplate: Component { Bubble { fromCoach: true } }
            property Component messagePlayerCellTemplate: Component { Bubble { fromCoach: false } }
            x: Theme.spacingL; y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingS
            onHeightChanged: chat.contentY = Math.max(0, chat.contentHeight - chat.height)
        }
    }

    Column {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingM
        Row {
            objectName: "LoadingLayout"
            visible: false
            opacity: 0
            spacing: Theme.spacingS
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    // Centred on the line of the typing text beside them.
                    y: (loadingText.implicitHeight - height) / 2
                    width: 8; height: 8; radius: 4
                    color: Theme.textMuted
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        PauseAnimation { duration: index * 150 }
                        NumberAnimation { from: 1; to: 0.3; duration: 450 }
                        NumberAnimation { from: 0.3; to: 1; duration: 450 }
                    }
                }
            }
            AppText { id: loadingText; objectName: "LoadingText"; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.italic: true }
        }
        Column {
            objectName: "WriteSection"
            width: parent.width
            spacing: Theme.spacingS
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; text: Translations.get("mirel_talk_hint") }
            TalkButton { objectName: "AskForNewsButton"; text: Translations.get("mirel_talk_ask_news") }
            TalkButton { objectName: "CongratulateButton"; text: Translations.get("mirel_talk_congratulate") }
            TalkButton { objectName: "CriticizeButton"; text: Translations.get("mirel_talk_criticize") }
        }
    }
}

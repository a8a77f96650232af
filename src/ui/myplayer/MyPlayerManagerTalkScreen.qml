import QtQuick
import XB.Ui

// The franchise player in his manager's office: the club's colour and crest
// with the manager's name, the chat, a typing line while the manager
// answers, and the player's openings. Its MyPlayerManagerTalkScreen class
// fills the chat.
ScreenLayout {
    id: screen

    // Out of a hundred, how often the manager calls about a player asked for.
    property int probabilityToTradeForAnotherPlayer: 35
    property Component stringPickerTemplate: Component { GenericStringPickerPopup {} }
    // Made over the screen when first asked for, so that its names stay its own.
    property Component teamPickerTemplate: Component {
        TeamPickerPopup {
            objectName: "TeamPickerPopup"
            title: Translations.get("my_player_pick_team_title")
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
        title: Translations.get("my_player_manager_talk_title")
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
                color: Qt.rgba(1, 1, 1, 0.9)
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.75)
                Image {
                    objectName: "TeamLogo"
                    anchors.fill: parent
                    anchors.margins: 14
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
            }
            AppText {
                objectName: "CoachNameTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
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
            property Component messageCellTemplate: Component { MyPlayerManagerTalkBubble { fromPlayer: false } }
            property Component messagePlayerCellTemplate: Component { MyPlayerManagerTalkBubble { fromPlayer: true } }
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
            AppText { id: loadingText; objectName: "LoadingText"; textFormat: Text.PlainText; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.italic: true }
        }
        Column {
            objectName: "WriteSection"
            width: parent.width
            spacing: Theme.spacingS
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; text: Translations.get("my_player_manager_talk_hint") }
            TalkButton { objectName: "AskForTradeButton"; text: Translations.get("my_player_manager_talk_ask_trade") }
            TalkButton { objectName: "AskToTradeAnotherPlayerButton"; text: Translations.get("my_player_manager_talk_trade_teammate") }
            TalkButton { objectName: "MoreOptionsButton"; text: Translations.get("my_player_manager_talk_more") }
        }
    }

    MyPlayerTradeSearchWait {
        objectName: "TradeSearchWait"
        text: Translations.get("my_player_trade_search_wait")
    }
}

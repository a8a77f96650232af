import QtQuick
import XB.Ui

// The press conference: the game's score line, who speaks and what is said
// in a speech card, and either the coach's answers or a Continue button.
ScreenLayout {
    id: screen

    property color journalistNameColor: Theme.primary
    property Component responseCellTemplate: Component {
        Rectangle {
            id: cell
            width: parent ? parent.width : 0
            height: cellText.implicitHeight + 2 * Theme.spacingL
            radius: Theme.radiusM
            color: area.pressed ? Theme.primarySoft : Theme.card
            border.width: 1
            border.color: area.pressed ? Theme.primary : Theme.divider
            scale: area.pressed ? 0.98 : 1
            Behavior on scale { NumberAnimation { duration: 80 } }
            Rectangle {
                x: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 4; height: parent.height - 2 * Theme.spacingM; radius: 2
                color: Theme.primary
            }
            AppText {
                id: cellText
                objectName: "CellText"
                x: Theme.spacingL + 14
                y: Theme.spacingL
                width: parent.width - x - Theme.spacingL
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                lineHeight: 1.15
            }
            Item {
                id: cellButton
                objectName: "CellButton"
                signal clicked()
                anchors.fill: parent
                MouseArea { id: area; anchors.fill: parent; onClicked: cellButton.clicked() }
                PlaySound { soundToPlay: FxManager.CLICK }
            }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_interviews")
        showBack: false
        Rectangle {
            width: scoreText.implicitWidth + 2 * Theme.spacingM
            height: 30
            radius: 15
            color: Qt.rgba(1, 1, 1, 0.14)
            AppText {
                id: scoreText
                objectName: "GamescoreLabel"
                anchors.centerIn: parent
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
        }
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: page.height + 2 * Theme.spacingL
        clip: true

        Column {
            id: page
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            // The microphone and the speaker.
            Row {
                spacing: Theme.spacingM
                Rectangle {
                    width: 48; height: 48; radius: 24
                    color: Theme.primarySoft
                    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 14; height: 20; radius: 7; color: Theme.primary }
                    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 31; width: 3; height: 8; color: Theme.primary }
                }
                AppText {
                    id: actorLabel
                    objectName: "ActorLabel"
                    property color speakerColor: screen.journalistNameColor
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.dark ? Theme.text : speakerColor
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
            }

            Card {
                id: questionCard
                width: parent.width
                height: question.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.radiusL
                AppText {
                    id: question
                    objectName: "QuestionText"
                    x: Theme.spacingXl
                    y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    font.pixelSize: Theme.fontHeadline
                    lineHeight: 1.2
                }
                // The speech bubble's tail.
                Rectangle {
                    x: 22; y: -7; width: 14; height: 14; rotation: 45
                    color: Theme.card
                }
            }

            AppText {
                width: parent.width
                visible: responses.visible && responses.children.length > 0
                text: Translations.get("interviews_your_answer")
                color: Theme.textMuted
                font.pixelSize: Theme.fontOverline
                font.weight: Font.Bold
                font.letterSpacing: 1.2
            }
            Column {
                id: responses
                objectName: "ResponsesContent"
                width: parent.width
                spacing: Theme.spacingS
            }
            AppButton {
                objectName: "ContinueButton"
                width: parent.width
                visible: false
                text: Translations.get("interviews_continue")
            }
        }
    }

    // Restarted on every new text: the speaker slides in, the card settles.
    NumberAnimation {
        objectName: "ActorTextAnimation"
        target: actorLabel
        property: "leftPadding"
        from: 10
        to: 0
        duration: 250
        easing.type: Easing.OutCubic
    }
    NumberAnimation {
        objectName: "QuestionTextAnimation"
        target: questionCard
        property: "scale"
        from: 0.97
        to: 1
        duration: 250
        easing.type: Easing.OutCubic
    }
}

import QtQuick
import XB.Ui

// One post of the feed: the author's badge and name, the text, the likes,
// an optional poll and the link to the game's article.
Item {
    id: cell
    // 0 commentator, 1 journalist, 2 fan, 3 the user's club, 4 analyst.
    property int authorKind: 4
    width: parent ? parent.width : 0
    height: body.implicitHeight + 2 * Theme.spacingM

    readonly property var kindColors: [Theme.primary, Theme.caution, Theme.success, Theme.header, Theme.accent]
    readonly property var kindLetters: ["C", "J", "F", "", "A"]

    Rectangle {
        id: badge
        x: Theme.spacingL
        y: Theme.spacingM
        width: 40; height: 40; radius: 20
        color: cell.kindColors[cell.authorKind]
        AppText {
            anchors.centerIn: parent
            visible: cell.authorKind !== 3
            text: cell.kindLetters[cell.authorKind]
            color: "#FFFFFF"
            font.weight: Font.ExtraBold
        }
        Image {
            objectName: "PersonaImage"
            anchors.centerIn: parent
            width: 30; height: 30
            visible: cell.authorKind === 3
            sourceSize: Qt.size(60, 60)
            smooth: true
        }
        Item {
            id: imageButton
            objectName: "PersonaImageButton"
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: imageButton.clicked() }
        }
    }

    Column {
        id: body
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        y: Theme.spacingM
        spacing: Theme.spacingXs

        Row {
            width: parent.width
            spacing: Theme.spacingXs
            AppText {
                objectName: "PersonaAuthor"
                property bool isCoach: false
                // Names are shown as written, never as markup.
                textFormat: Text.PlainText
                width: Math.min(implicitWidth, parent.width - 24)
                color: isCoach ? Theme.accent : Theme.text
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
            Rectangle {
                objectName: "VerifiedAccountCheck"
                anchors.verticalCenter: parent.verticalCenter
                width: 14; height: 14; radius: 7
                color: Theme.primary
                AppText { anchors.centerIn: parent; text: "\u2713"; color: "#FFFFFF"; font.pixelSize: 9; font.weight: Font.Bold }
            }
        }
        AppText {
            objectName: "PersonaText"
            width: parent.width
            // The feed escapes outside words, so they show as typed.
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font.pixelSize: Theme.fontLabel
            lineHeight: 1.15
        }
        Column {
            id: poll
            objectName: "PollContainer"
            width: parent.width
            spacing: Theme.spacingXs
            visible: false
            Repeater {
                model: 2
                Item {
                    required property int index
                    width: poll.width
                    height: 26
                    Rectangle { anchors.fill: parent; radius: 6; color: Theme.cardRaised; border.width: 1; border.color: Theme.divider }
                    Rectangle {
                        objectName: "PollOption" + (index + 1) + "ProgressBar"
                        property real share: 0.5
                        width: parent.width * share
                        height: parent.height
                        radius: 6
                        color: index === 0 ? Theme.primarySoft : Qt.rgba(Theme.caution.r, Theme.caution.g, Theme.caution.b, 0.25)
                        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                    }
                    AppText {
                        objectName: "PollOption" + (index + 1) + "Text"
                        textFormat: Text.PlainText
                        x: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * Theme.spacingS
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        Row {
            spacing: Theme.spacingM
            Row {
                spacing: 4
                Rectangle {
                    objectName: "LikesImage"
                    // 0 regular, 1 popular, 2 super popular.
                    property int band: 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10; radius: 5
                    color: band === 2 ? Theme.danger : band === 1 ? Theme.caution : Theme.textMuted
                }
                AppText {
                    objectName: "LikesLabel"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
            }
            AppText {
                objectName: "ReadArticleButton"
                signal clicked()
                visible: false
                text: Translations.get("feed_read_article")
                color: Theme.primary
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
    Rectangle {
        objectName: "Separator"
        anchors.bottom: parent.bottom
        anchors.left: body.left
        anchors.right: parent.right
        height: 1
        color: Theme.divider
    }
}

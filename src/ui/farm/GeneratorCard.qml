import QtQuick
import XB.Ui

// One idle generator: its badge, name, level, what it yields and the button
// that builds its next level, with a short burst when a level is built.
Card {
    id: card
    property string title
    property string glyph
    property color tint: Theme.primary
    property alias levelObjectName: level.objectName
    property alias hintObjectName: hint.objectName
    property alias buttonObjectName: button.objectName
    property alias burstObjectName: burst.objectName
    height: column.implicitHeight + 2 * Theme.spacingL

    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        Row {
            width: parent.width
            spacing: Theme.spacingM
            Rectangle {
                width: 44; height: 44; radius: 22
                color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.16)
                AppText {
                    anchors.centerIn: parent
                    text: card.glyph
                    color: card.tint
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.ExtraBold
                }
            }
            Column {
                width: parent.width - 44 - Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                AppText { text: card.title; font.pixelSize: Theme.fontBody; font.weight: Font.Bold }
                AppText { id: level; color: card.tint; font.pixelSize: Theme.fontLabel; font.weight: Font.DemiBold }
            }
        }
        AppText {
            id: hint
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            lineHeight: 1.2
        }
        Item {
            width: parent.width
            height: button.visible ? button.height : 0
            AppButton {
                id: button
                width: parent.width
                PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
            }
            // The celebration of a level built: a ring that swells and fades.
            Rectangle {
                id: burst
                function play() { burstAnimation.restart() }
                anchors.centerIn: button
                width: button.height; height: width; radius: width / 2
                color: "transparent"
                border.width: 3
                border.color: card.tint
                opacity: 0
                ParallelAnimation {
                    id: burstAnimation
                    NumberAnimation { target: burst; property: "scale"; from: 0.6; to: 3.2; duration: 450; easing.type: Easing.OutQuad }
                    NumberAnimation { target: burst; property: "opacity"; from: 0.9; to: 0; duration: 450 }
                }
            }
        }
    }
}

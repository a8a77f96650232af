import QtQuick
import XB.Ui

// The lines every online mode shows: time left, the mode's special rule,
// energy and rank, the way to the leaderboard, and the play button in the
// mode's colour.
Card {
    id: card
    property color accent: Theme.primary
    property string playText: Translations.get("mp_mode_play")
    property bool showsRank: true
    width: parent ? parent.width : 380
    height: column.implicitHeight + 2 * Theme.spacingL
    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        Row {
            width: parent.width
            spacing: Theme.spacingS
            AppText {
                id: clock
                text: "◎"
                color: Theme.readableOnCard(card.accent)
                font.pixelSize: Theme.fontHeadline
            }
            AppText {
                objectName: "ContestEndLabel"
                width: parent.width - clock.width - Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            width: parent.width
            height: special.implicitHeight + 2 * Theme.spacingM
            visible: special.text.length > 0
            radius: Theme.radiusS
            color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, Theme.dark ? 0.22 : 0.1)
            AppText {
                id: special
                objectName: "SpecialModeLabel"
                x: Theme.spacingM
                width: parent.width - 2 * Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontLabel
            }
        }
        Row {
            width: parent.width
            spacing: Theme.spacingS
            readonly property int chips: card.showsRank ? 3 : 2
            readonly property real chipWidth: (width - (chips - 1) * spacing) / chips
            MpModeChip {
                width: parent.chipWidth
                caption: Translations.get("mp_mode_energy")
                value.objectName: "EnergyLabel"
            }
            MpModeChip {
                width: parent.chipWidth
                visible: card.showsRank
                caption: Translations.get("mp_mode_rank")
                value.objectName: "RankLabel"
            }
            Rectangle {
                id: leaderboard
                objectName: "LeaderboardButton"
                signal clicked()
                width: parent.chipWidth
                height: 54
                radius: Theme.radiusS
                color: Theme.primarySoft
                MouseArea { anchors.fill: parent; onClicked: leaderboard.clicked() }
                Column {
                    anchors.centerIn: parent
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "≡"
                        color: Theme.primary
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Translations.get("mp_mode_leaderboard")
                        color: Theme.primary
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.Bold
                    }
                }
            }
        }
        Rectangle {
            objectName: "PlayButtonBackground"
            property color eventColor: "transparent"
            width: parent.width
            height: Theme.buttonHeight
            radius: height / 2
            color: eventColor.a > 0 ? eventColor : card.accent
            scale: playArea.pressed ? 0.97 : 1
            Item {
                id: play
                objectName: "PlayButton"
                signal clicked()
                anchors.fill: parent
                MouseArea { id: playArea; anchors.fill: parent; onClicked: play.clicked() }
            }
            AppText {
                anchors.centerIn: parent
                text: card.playText
                color: Theme.textOnClub(parent.color)
                font.weight: Font.Bold
            }
        }
    }
}

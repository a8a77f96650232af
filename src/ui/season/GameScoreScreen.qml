import QtQuick
import XB.Ui

// A finished game: the final score over the home city, the summary card and
// the innings, or the two clubs side by side; box score and share on top.
ScreenLayout {
    id: screen

    property Component inningCardTemplate: Component { InningCardLayout {} }
    property Component inningsTableTemplate: Component { GameSummaryInningsTableView {} }
    property Component gameSummaryCellTemplate: Component {
        Card {
            width: parent ? parent.width : 380
            height: 64
            GameSummaryCell {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingM
            }
        }
    }
    property url victorySound: "qrc:/assets/Sounds/game_victory.wav"
    property url defeatSound: "qrc:/assets/Sounds/game_defeat.wav"

    // One club of the final score.
    component Side: Column {
        property string prefix
        width: (header.width - 2 * Theme.spacingL) / 2 - 30
        spacing: Theme.spacingXs
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64; height: 64; radius: 32
            color: Qt.rgba(1, 1, 1, 0.94)
            Image {
                objectName: prefix + "Logo"
                anchors.centerIn: parent
                width: 50; height: 50
                sourceSize: Qt.size(100, 100)
                fillMode: Image.PreserveAspectFit
                smooth: true; mipmap: true
            }
        }
        AppText {
            objectName: prefix + "Score"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textOnHeader
            font.pixelSize: 44
            font.weight: Font.ExtraBold
        }
        AppText {
            objectName: prefix + "Label"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            color: Theme.textOnHeader
            opacity: 0.9
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("gamescore_title")
        Rectangle {
            objectName: "ShareButton"
            signal clicked()
            width: shareLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, shareArea.pressed ? 0.28 : 0.14)
            AppText {
                id: shareLabel
                anchors.centerIn: parent
                text: Translations.get("share")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            MouseArea { id: shareArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    Item {
        id: header
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 196
        clip: true
        Image {
            objectName: "TeamHeaderImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0.04, 0.08, 0.16, 0.55) }
                GradientStop { position: 1.0; color: Qt.rgba(0.04, 0.08, 0.16, 0.88) }
            }
        }
        Row {
            objectName: "ScoreBoard"
            anchors.centerIn: parent
            spacing: 0
            // Visitors on the left, the home club on the right, as in the hub and the live game.
            Side { prefix: "VisitorTeam" }
            AppText {
                width: 60
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: Translations.get("gamescore_final")
                color: Theme.accent
                font.pixelSize: Theme.fontOverline
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
            }
            Side { prefix: "HomeTeam" }
        }
    }

    Row {
        id: actions
        objectName: "GameScoreActions"
        anchors.top: header.bottom
        anchors.topMargin: Theme.spacingM
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacingS
        AppButton {
            objectName: "BoxscoreButton"
            width: (screen.width - 2 * Theme.spacingL - Theme.spacingS) / 2
            text: Translations.get("box_score")
        }
        AppButton {
            objectName: "StatsButton"
            width: (screen.width - 2 * Theme.spacingL - Theme.spacingS) / 2
            style: "secondary"
            text: statsScroll.visible ? Translations.get("gamescore_show_innings")
                                      : Translations.get("gamescore_show_stats")
        }
    }

    Flickable {
        objectName: "InningsScroll"
        anchors.top: actions.bottom
        anchors.topMargin: Theme.spacingM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: inningsColumn.height + Theme.spacingL
        clip: true
        Column {
            id: inningsColumn
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            GameSummaryCard {
                objectName: "GameSummaryCard"
                width: parent.width
            }
            Column {
                objectName: "Content"
                width: parent.width
                spacing: Theme.spacingM
            }
        }
    }

    Flickable {
        id: statsScroll
        objectName: "StatsSummaryScroll"
        visible: false
        anchors.top: actions.bottom
        anchors.topMargin: Theme.spacingM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: statsColumn.height + Theme.spacingL
        clip: true
        Column {
            id: statsColumn
            objectName: "StatsSummaryContent"
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingS
        }
    }

    Column {
        objectName: "ErrorView"
        visible: false
        anchors.top: header.bottom
        anchors.topMargin: Theme.spacingXxl
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingM
        AppText {
            objectName: "ErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
        }
    }
}

import QtQuick
import XB.Ui

// The rows of an online ranking: place (a medal for the first three),
// crest, league-coloured team name, level and titles, and the score.
ListView {
    id: list
    property QtObject controller
    objectName: "Content"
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
        objectName: "MpLeaderboardCell_" + index
        width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
        height: 72
        color: modelData.isOwn ? Theme.primarySoft : Theme.card
        MouseArea {
            anchors.fill: parent
            onClicked: if (list.controller) list.controller.OnUserClick(row.index)
        }
        Item {
            id: place
            width: 36; height: parent.height
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingS
            readonly property var medals: [ColorUtils.leagueGoldColor, "#A8B2BD", "#B87333"]
            Rectangle {
                anchors.centerIn: parent
                width: 30; height: 30; radius: 15
                visible: row.modelData.position >= 1 && row.modelData.position <= 3
                color: visible ? place.medals[row.modelData.position - 1] : "transparent"
            }
            AppText {
                objectName: "RankingPosition"
                anchors.centerIn: parent
                text: row.modelData.position
                font.weight: Font.Bold
                color: row.modelData.position >= 1 && row.modelData.position <= 3 ? "#FFFFFF" : Theme.textSecondary
            }
        }
        TeamLogo {
            id: logo
            width: 40; height: 40
            anchors.left: place.right
            anchors.leftMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            logo: row.modelData.logo
            teamColor: row.modelData.teamColor
        }
        Column {
            anchors.left: logo.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: score.left
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "TeamNameLabel"
                width: parent.width
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.weight: Font.Bold
                color: row.modelData.nameColor !== undefined ? row.modelData.nameColor : Theme.text
                text: row.modelData.name
            }
            Row {
                spacing: Theme.spacingXs
                AppText {
                    objectName: "PlayerLevelLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    text: row.modelData.level
                }
                AppText {
                    objectName: "KingIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.modelData.hasTitle
                    text: "♛"
                    color: ColorUtils.leagueGoldColor
                }
                Repeater {
                    model: row.modelData.chips
                    Rectangle {
                        required property var modelData
                        height: 18
                        width: chipText.implicitWidth + 2 * Theme.spacingS
                        radius: 9
                        color: modelData.color
                        AppText {
                            id: chipText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: parent.modelData.text
                            color: "#FFFFFF"
                            font.pixelSize: Theme.fontOverline
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
        Row {
            id: score
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            AppText {
                objectName: "TrophyIcon"
                visible: row.modelData.hasTrophy
                text: "★"
                color: ColorUtils.leagueGoldColor
            }
            AppText {
                objectName: "RankingValue"
                text: row.modelData.score
                font.weight: Font.Bold
                color: Theme.primary
            }
        }
    }
}

import QtQuick
import XB.Ui

// A guild's row: logo, ranked name, franchise or champion line, points.
// Guild names are the players' own words, so they are shown as plain text.
Card {
    id: row
    property var entry: ({})
    signal tapped()
    height: 72
    color: entry.isOwned ? Theme.primarySoft : Theme.card
    MouseArea {
        objectName: "CellButton"
        anchors.fill: parent
        onClicked: row.tapped()
    }
    TeamLogo {
        id: logo
        width: 44; height: 44
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        logo: row.entry.logo || ""
    }
    Column {
        anchors.left: logo.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: score.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "GuildRowName"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.weight: Font.Bold
            text: row.entry.name || ""
        }
        AppText {
            objectName: "GuildRowTitle"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
            color: row.entry.isChampion ? ColorUtils.leagueGoldColor
                 : (row.entry.titleColor ? row.entry.titleColor : Theme.textSecondary)
            text: row.entry.title || ""
        }
    }
    AppText {
        id: score
        objectName: "GuildRowPoints"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        font.weight: Font.Bold
        color: Theme.primary
        text: row.entry.score || ""
    }
}

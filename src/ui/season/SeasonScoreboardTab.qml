import QtQuick
import XB.Ui

// The games of the last game day, the coach's first.
Item {
    id: tab

    ListView {
        objectName: "Content"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: leagueDays.top
        clip: true
        topMargin: Theme.spacingL
        bottomMargin: Theme.spacingL
        spacing: Theme.spacingM
        cacheBuffer: 400
        delegate: ScoreboardCell {
            objectName: "ScoreboardCell_" + index
            x: Theme.spacingL
            width: ListView.view.width - 2 * Theme.spacingL
            homeName: model.homeName
            visitorName: model.visitorName
            homeCity: model.homeCity
            visitorCity: model.visitorCity
            homeColor: model.homeColor
            visitorColor: model.visitorColor
            homeLogo: model.homeLogo
            visitorLogo: model.visitorLogo
            score: model.score
            isPlayerGame: model.isPlayerGame
            onClicked: ListView.view.model.Open(index)
        }
    }

    Column {
        objectName: "EmptyScoreboard"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingM
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88; height: 88; radius: 44
            color: Theme.primarySoft
            Icon {
                anchors.centerIn: parent
                width: 40; height: 40
                name: "tab_next_game"
                color: Theme.primary
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Translations.get("season_scoreboard_empty_title")
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("season_scoreboard_empty")
        }
    }

    // Every other day of the league, before and after this one.
    AppButton {
        id: leagueDays
        objectName: "LeagueDaysButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        height: 44
        style: "secondary"
        text: Translations.get("season_league_days")
    }
}

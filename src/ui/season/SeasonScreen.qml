import QtQuick
import XB.Ui

// The season: the playoff series while they run, the standings, the last
// day's scores and the season's statistics, one tab at a time.
ScreenLayout {
    id: screen

    component TabButton: Item {
        id: tabButton
        property int index
        property string label
        signal clicked()
        height: tabs.height
        AppText {
            objectName: "ToolbarItemLabel" + tabButton.index
            property bool selected
            anchors.centerIn: parent
            color: selected ? Theme.primary : Theme.text
            width: parent.width - Theme.spacingS
            horizontalAlignment: Text.AlignHCenter
            text: tabButton.label
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
        Rectangle {
            objectName: "ToolbarItemSelector" + tabButton.index
            visible: false
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.spacingL
            height: 3
            radius: 1.5
            color: Theme.primary
        }
        MouseArea { anchors.fill: parent; onClicked: tabButton.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        objectName: "ToolbarBackground"
        // Its buttons darken the bar under them, so their white words read on any club's colour.
        // The developer menu's door, shown in debug builds only.
        Rectangle {
            objectName: "DevMenuButton"
            signal clicked()
            visible: false
            width: devLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(0, 0, 0, devArea.pressed ? 0.32 : 0.2)
            border.color: Theme.accent
            AppText {
                id: devLabel
                anchors.centerIn: parent
                text: Translations.get("dev_menu_door")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            MouseArea { id: devArea; anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            objectName: "ScheduleButton"
            signal clicked()
            width: scheduleLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(0, 0, 0, scheduleArea.pressed ? 0.32 : 0.2)
            AppText {
                id: scheduleLabel
                anchors.centerIn: parent
                text: Translations.get("season_schedule")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            MouseArea { id: scheduleArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    Rectangle {
        id: tabs
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 46
        color: Theme.card
        z: 1
        readonly property int shownTabs: playoffsTab.visible ? 4 : 3
        Row {
            anchors.fill: parent
            TabButton {
                id: playoffsTab
                objectName: "PlayoffsButton"
                visible: false
                width: tabs.width / tabs.shownTabs
                index: 0
                label: Translations.get("season_tab_playoffs")
            }
            TabButton { objectName: "StandingsButton"; width: tabs.width / tabs.shownTabs; index: 1; label: Translations.get("season_tab_standings") }
            TabButton { objectName: "ScoreboardButton"; width: tabs.width / tabs.shownTabs; index: 2; label: Translations.get("season_tab_scoreboard") }
            TabButton { objectName: "SeasonStatsButton"; width: tabs.width / tabs.shownTabs; index: 3; label: Translations.get("season_tab_stats") }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    Item {
        id: body
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top

        Item {
            objectName: "PlayoffsView"
            anchors.fill: parent
            visible: false
            ListView {
                objectName: "PlayoffsContent"
                anchors.fill: parent
                clip: true
                topMargin: Theme.spacingL
                bottomMargin: Theme.spacingL
                spacing: Theme.spacingL
                delegate: PlayoffsCell {
                    objectName: "PlayoffsCell_" + index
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
                    roundTitle: model.roundTitle
                    roundFormat: model.roundFormat
                }
            }
        }

        Item {
            objectName: "Standings"
            anchors.fill: parent
            ListView {
                id: standingsList
                objectName: "StandingsScrollViewContent"
                anchors.fill: parent
                clip: true
                cacheBuffer: 600
                // Measured in the user's row weight, the widest a name is drawn.
                property real widestTeamNameWidth: 0
                function measureTeamNames() {
                    let widest = 0
                    const names = model ? model.FullNames() : []
                    for (let i = 0; i < names.length; ++i) {
                        standingsNameMetrics.text = names[i]
                        widest = Math.max(widest, standingsNameMetrics.advanceWidth)
                    }
                    widestTeamNameWidth = widest
                }
                onModelChanged: measureTeamNames()
                TextMetrics {
                    id: standingsNameMetrics
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
                Connections {
                    target: standingsList.model ?? null
                    function onModelReset() { standingsList.measureTeamNames() }
                }
                delegate: Item {
                    id: row
                    width: ListView.view.width
                    height: model.isSection ? section.height : team.height
                    StandingsSectionRow {
                        id: section
                        objectName: "StandingsSection_" + index
                        visible: model.isSection
                        width: parent.width
                        conference: model.conferenceName
                    }
                    StandingsTeamCell {
                        id: team
                        objectName: "StandingsTeamCell_" + index
                        visible: !model.isSection
                        width: parent.width
                        teamName: model.teamName
                        teamShortName: model.teamShortName
                        widestTeamNameWidth: row.ListView.view.widestTeamNameWidth
                        teamRecord: model.teamRecord
                        teamWins: model.teamWins
                        teamLosses: model.teamLosses
                        logo: model.isSection ? "" : model.logo
                        teamColor: model.teamColor
                        isPlayerTeam: model.isPlayerTeam
                        isOdd: model.isOdd
                        onClicked: row.ListView.view.model.OpenTeam(index)
                        onRecordClicked: row.ListView.view.model.OpenRecord(index)
                    }
                }
            }
        }

        SeasonScoreboardTab {
            objectName: "SeasonScoreboardTab"
            anchors.fill: parent
            visible: false
        }

        SeasonStatsTab {
            objectName: "SeasonStats"
            anchors.fill: parent
            visible: false
        }
    }

    BottomView {
        id: bottomBar
        objectName: "BottomView"
        selectedIndex: 1
    }
}

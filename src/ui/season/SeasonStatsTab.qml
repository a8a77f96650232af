import QtQuick
import XB.Ui

// The season's statistics: the coach team's place in five team figures, then
// the league's batting and pitching leaders.
Item {
    id: tab

    component RankTile: Column {
        property string rankName
        property string label
        width: (ranks.width - 4 * Theme.spacingS) / 5
        spacing: 2
        AppText {
            objectName: rankName
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.ExtraBold
            color: Theme.primary
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: label
            color: Theme.textSecondary
            font.pixelSize: Theme.fontOverline
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }

    Flickable {
        id: scroll
        objectName: "StatsScrollView"
        anchors.fill: parent
        clip: true
        contentHeight: content.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            Card {
                objectName: "TeamRankingsCard"
                width: parent.width
                height: rankingsColumn.height + 2 * Theme.spacingL
                Column {
                    id: rankingsColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Item {
                        width: parent.width
                        height: 20
                        SectionHeader {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Translations.get("season_stats_team_rankings")
                        }
                        AppText {
                            objectName: "TeamRankingsButton"
                            signal clicked()
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: Translations.get("season_stats_see_all")
                            color: Theme.primary
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.clicked() }
                        }
                    }
                    Row {
                        id: ranks
                        width: parent.width
                        spacing: Theme.spacingS
                        RankTile { rankName: "AverageRanking"; label: Translations.get("season_stats_rank_average") }
                        RankTile { rankName: "RunsRanking"; label: Translations.get("season_stats_rank_runs") }
                        RankTile { rankName: "StealsRanking"; label: Translations.get("season_stats_rank_steals") }
                        RankTile { rankName: "EraRanking"; label: Translations.get("season_stats_rank_era") }
                        RankTile { rankName: "DefenseRanking"; label: Translations.get("season_stats_rank_defense") }
                    }
                }
            }

            Card {
                objectName: "PlayerRankingsCard"
                width: parent.width
                height: battingColumn.height + 2 * Theme.spacingM
                Column {
                    id: battingColumn
                    x: Theme.spacingS
                    y: Theme.spacingM
                    width: parent.width - 2 * Theme.spacingS
                    SectionHeader {
                        x: Theme.spacingS
                        height: 28
                        text: Translations.get("season_stats_batting_leaders")
                    }
                    SeasonStatsCell { width: parent.width; prefix: "BestAverage"; title: Translations.get("season_stats_leader_average") }
                    SeasonStatsCell { width: parent.width; prefix: "BestRuns"; title: Translations.get("season_stats_leader_runs") }
                    SeasonStatsCell { width: parent.width; prefix: "BestRbi"; title: Translations.get("season_stats_leader_rbi") }
                    SeasonStatsCell { width: parent.width; prefix: "BestHrs"; title: Translations.get("season_stats_leader_hr") }
                    SeasonStatsCell { width: parent.width; prefix: "BestSteals"; title: Translations.get("season_stats_leader_steals") }
                }
            }

            Card {
                objectName: "PitchersRankingsCard"
                width: parent.width
                height: pitchingColumn.height + 2 * Theme.spacingM
                Column {
                    id: pitchingColumn
                    x: Theme.spacingS
                    y: Theme.spacingM
                    width: parent.width - 2 * Theme.spacingS
                    Item {
                        width: parent.width
                        height: 28
                        SectionHeader {
                            x: Theme.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            text: Translations.get("season_stats_pitching_leaders")
                        }
                        AppText {
                            objectName: "PitchersRankingsButton"
                            signal clicked()
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            text: Translations.get("season_stats_see_all")
                            color: Theme.primary
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.clicked() }
                        }
                    }
                    SeasonStatsCell { objectName: "StrikeoutsCell"; width: parent.width; title: Translations.get("season_stats_leader_strikeouts") }
                    SeasonStatsCell { objectName: "EraCell"; width: parent.width; title: Translations.get("season_stats_leader_era") }
                    SeasonStatsCell { objectName: "WhipCell"; width: parent.width; title: Translations.get("season_stats_leader_whip") }
                    SeasonStatsCell { objectName: "WinsCell"; width: parent.width; title: Translations.get("season_stats_leader_wins") }
                    SeasonStatsCell { objectName: "SavesCell"; width: parent.width; title: Translations.get("season_stats_leader_saves") }
                }
            }
        }
    }

    Column {
        objectName: "EmptyView"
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
                name: "tab_season"
                color: Theme.primary
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Translations.get("season_stats_empty_title")
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("season_stats_empty")
        }
    }
}

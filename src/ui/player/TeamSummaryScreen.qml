import QtQuick
import XB.Ui

// One club's season: its record, its team statistics with its place in the
// league, and its leaders.
ScreenLayout {
    id: screen

    component StatTile: Column {
        property string valueName
        property string label
        width: (parent.width - Theme.spacingM) / 2
        spacing: 2
        AppText {
            width: parent.width
            text: label
            color: Theme.textSecondary
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.letterSpacing: 0.8
            font.capitalization: Font.AllUppercase
        }
        AppText {
            objectName: valueName
            width: parent.width
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("team_summary_title")
    }

    Flickable {
        id: scroll
        objectName: "SummaryScrollView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroll.width
            spacing: Theme.spacingL

            // The club's name over its header band, which shows the colours and logo only.
            Item {
                width: parent.width
                height: 120
                TeamHeaderOrion {
                    objectName: "TeamHeader"
                    anchors.fill: parent
                }
                AppText {
                    objectName: "TeamName"
                    anchors.left: parent.left
                    anchors.leftMargin: 120
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textOnHeader
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: recordGrid.height + 2 * Theme.spacingL
                Column {
                    id: recordGrid
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("team_summary_season") }
                    Flow {
                        width: parent.width
                        spacing: Theme.spacingM
                        StatTile { valueName: "StatsCoachingRecord"; label: Translations.get("team_summary_record") }
                        StatTile { valueName: "StatsRecordPercentage"; label: Translations.get("team_summary_percentage") }
                        StatTile { valueName: "StatsRuns"; label: Translations.get("team_summary_runs") }
                        StatTile { valueName: "StatsRunsAllowed"; label: Translations.get("team_summary_runs_allowed") }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: statsGrid.height + 2 * Theme.spacingL
                Column {
                    id: statsGrid
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("team_summary_league_ranks") }
                    Flow {
                        width: parent.width
                        spacing: Theme.spacingM
                        StatTile { valueName: "StatsBattingAverage"; label: Translations.get("team_summary_average") }
                        StatTile { valueName: "StatsHomeruns"; label: Translations.get("team_summary_home_runs") }
                        StatTile { valueName: "StatsOps"; label: Translations.get("ops") }
                        StatTile { valueName: "StatsSteals"; label: Translations.get("team_summary_steals") }
                        StatTile { valueName: "StatsEra"; label: Translations.get("team_summary_era") }
                        StatTile { valueName: "StatsBullpenEra"; label: Translations.get("team_summary_bullpen_era") }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: leaders.height + 2 * Theme.spacingM
                Column {
                    id: leaders
                    x: Theme.spacingS
                    y: Theme.spacingM
                    width: parent.width - 2 * Theme.spacingS
                    SectionHeader {
                        x: Theme.spacingS
                        height: 28
                        text: Translations.get("team_summary_leaders")
                    }
                    TeamSummaryPlayerCell { objectName: "BestBatterAvgCell"; width: parent.width }
                    TeamSummaryPlayerCell { objectName: "BestBatterHrCell"; width: parent.width }
                    TeamSummaryPlayerCell { objectName: "BestBatterOpsCell"; width: parent.width }
                    TeamSummaryPlayerCell { objectName: "BestBatterStealsCell"; width: parent.width }
                    TeamSummaryPlayerCell { objectName: "BestPitcherEraCell"; width: parent.width }
                    TeamSummaryPlayerCell { objectName: "BestPitcherStrikeoutsCell"; width: parent.width }
                }
            }
        }
    }
}

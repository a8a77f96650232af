import QtQuick
import XB.Ui

// A batter's figures: the season row and the career row, each a line of
// counts over a line of rates. Its BatterStatsCard class fills them.
Column {
    id: card
    // The history rows show one season under their own heading.
    property bool showTitles: true
    spacing: Theme.spacingM

    component Line: Grid {
        width: card.width
        rowSpacing: Theme.spacingS
    }

    Column {
        id: seasonSection
        objectName: "SeasonStats"
        width: parent.width
        spacing: Theme.spacingS
        SectionHeader { visible: card.showTitles; text: Translations.get("player_card_season") }
        Line {
            objectName: "FirstStatsLayout"
            columns: 7
            StatFigure { valueName: "StatsAb"; caption: Translations.get("stats_caption_ab") }
            StatFigure { valueName: "StatsHits"; caption: Translations.get("stats_caption_h") }
            StatFigure { valueName: "StatsHr"; caption: Translations.get("stats_caption_hr") }
            StatFigure { valueName: "StatsRuns"; caption: Translations.get("stats_caption_r") }
            StatFigure { valueName: "StatsRbi"; caption: Translations.get("stats_caption_rbi") }
            StatFigure { valueName: "StatsWalks"; caption: Translations.get("stats_caption_bb") }
            StatFigure { valueName: "StatsSb"; caption: Translations.get("stats_caption_sb") }
        }
        Line {
            objectName: "AdvancedStatsLayout"
            columns: 6
            StatFigure { valueName: "StatsBattingAverage"; caption: Translations.get("stats_caption_avg") }
            StatFigure { valueName: "StatsObp"; caption: Translations.get("stats_caption_obp") }
            StatFigure { valueName: "StatsSlg"; caption: Translations.get("stats_caption_slg") }
            StatFigure { valueName: "StatsOps"; caption: Translations.get("stats_caption_ops") }
            StatFigure { valueName: "StatsRc"; caption: Translations.get("stats_caption_rc") }
            StatFigure { valueName: "StatsWar"; caption: Translations.get("stats_caption_war") }
        }
    }
    Rectangle { width: parent.width; height: 1; color: Theme.divider; visible: seasonSection.visible && career.visible }
    Column {
        id: career
        objectName: "CareerStats"
        width: parent.width
        spacing: Theme.spacingS
        SectionHeader { visible: card.showTitles; text: Translations.get("player_card_career") }
        Line {
            objectName: "CareerFirstStatsLayout"
            columns: 7
            StatFigure { valueName: "CareerStatsAb"; caption: Translations.get("stats_caption_ab") }
            StatFigure { valueName: "CareerStatsHits"; caption: Translations.get("stats_caption_h") }
            StatFigure { valueName: "CareerStatsHr"; caption: Translations.get("stats_caption_hr") }
            StatFigure { valueName: "CareerStatsRuns"; caption: Translations.get("stats_caption_r") }
            StatFigure { valueName: "CareerStatsRbi"; caption: Translations.get("stats_caption_rbi") }
            StatFigure { valueName: "CareerStatsWalks"; caption: Translations.get("stats_caption_bb") }
            StatFigure { valueName: "CareerStatsSb"; caption: Translations.get("stats_caption_sb_rate") }
        }
        Line {
            objectName: "CareerAdvancedStatsLayout"
            columns: 6
            StatFigure { valueName: "CareerStatsBattingAverage"; caption: Translations.get("stats_caption_avg") }
            StatFigure { valueName: "CareerStatsObp"; caption: Translations.get("stats_caption_obp") }
            StatFigure { valueName: "CareerStatsSlg"; caption: Translations.get("stats_caption_slg") }
            StatFigure { valueName: "CareerStatsOps"; caption: Translations.get("stats_caption_ops") }
            StatFigure { valueName: "CareerStatsRc"; caption: Translations.get("stats_caption_rc") }
            StatFigure { valueName: "CareerStatsWar"; caption: Translations.get("stats_caption_war") }
        }
    }
}

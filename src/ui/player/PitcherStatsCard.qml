import QtQuick
import XB.Ui

// A pitcher's figures: the season row and the career row, each a line of
// counts over a line of rates; the first column is wins and losses for a
// starter, saves for anyone else. Its PitcherStatsCard class fills them.
Column {
    id: card
    // The history rows show one season under their own heading.
    property bool showTitles: true
    spacing: Theme.spacingM

    component Line: Grid {
        width: card.width
        columns: 5
    }

    Column {
        id: seasonSection
        objectName: "SeasonStats"
        width: parent.width
        spacing: Theme.spacingS
        SectionHeader { visible: card.showTitles; text: Translations.get("player_card_season") }
        Line {
            objectName: "FirstStatsLayout"
            StatFigure { valueName: "StatsWins"; captionName: "SeasonWinsHeader"; caption: Translations.get("pitcher_wins_loses") }
            StatFigure { valueName: "StatsHits"; caption: Translations.get("stats_caption_h") }
            StatFigure { valueName: "StatsIp"; caption: Translations.get("stats_caption_ip") }
            StatFigure { valueName: "StatsK"; caption: Translations.get("stats_caption_k") }
            StatFigure { valueName: "StatsWalks"; caption: Translations.get("stats_caption_bb") }
        }
        Line {
            objectName: "AdvancedStatsLayout"
            StatFigure { valueName: "StatsWhip"; caption: Translations.get("stats_caption_whip") }
            StatFigure { valueName: "StatsEra"; caption: Translations.get("stats_caption_era") }
            StatFigure { valueName: "StatsK9"; caption: Translations.get("stats_caption_k9") }
            StatFigure { valueName: "StatsWalks9"; caption: Translations.get("stats_caption_bb9") }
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
            StatFigure { valueName: "CareerStatsWins"; captionName: "CareerWinsHeader"; caption: Translations.get("pitcher_wins_loses") }
            StatFigure { valueName: "CareerStatsHits"; caption: Translations.get("stats_caption_h") }
            StatFigure { valueName: "CareerStatsIp"; caption: Translations.get("stats_caption_ip") }
            StatFigure { valueName: "CareerStatsK"; caption: Translations.get("stats_caption_k") }
            StatFigure { valueName: "CareerStatsWalks"; caption: Translations.get("stats_caption_bb") }
        }
        Line {
            objectName: "CareerAdvancedStatsLayout"
            StatFigure { valueName: "CareerStatsWhip"; caption: Translations.get("stats_caption_whip") }
            StatFigure { valueName: "CareerStatsEra"; caption: Translations.get("stats_caption_era") }
            StatFigure { valueName: "CareerStatsK9"; caption: Translations.get("stats_caption_k9") }
            StatFigure { valueName: "CareerStatsWalks9"; caption: Translations.get("stats_caption_bb9") }
            StatFigure { valueName: "CareerStatsWar"; caption: Translations.get("stats_caption_war") }
        }
    }
}

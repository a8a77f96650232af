import QtQuick
import XB.Ui

// A finished game's line score; its GameSummaryInningsTableView class fills it.
Card {
    width: 2 * Theme.spacingM + teamWidth + 10 * 26
    height: 3 * rowHeight + 2 * Theme.spacingM
    readonly property int rowHeight: 28
    readonly property int teamWidth: 96

    // One inning's runs.
    component Cell: AppText {
        width: 26
        height: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.fontLabel
    }

    Column {
        x: Theme.spacingM
        y: Theme.spacingM
        Row {
            Item { width: teamWidth; height: rowHeight }
            Repeater {
                model: 9
                Cell { text: index + 1; color: Theme.textSecondary; font.weight: Font.Bold }
            }
            Cell { objectName: "OtHeader"; text: Translations.get("line_score_extra_innings"); color: Theme.textSecondary; font.weight: Font.Bold; visible: false }
        }
        Row {
            AppText { objectName: "VisitorTeamLabel"; width: teamWidth; height: rowHeight; verticalAlignment: Text.AlignVCenter; font.weight: Font.Bold }
            Cell { objectName: "VisitorScoreLabel0" }
            Cell { objectName: "VisitorScoreLabel1" }
            Cell { objectName: "VisitorScoreLabel2" }
            Cell { objectName: "VisitorScoreLabel3" }
            Cell { objectName: "VisitorScoreLabel4" }
            Cell { objectName: "VisitorScoreLabel5" }
            Cell { objectName: "VisitorScoreLabel6" }
            Cell { objectName: "VisitorScoreLabel7" }
            Cell { objectName: "VisitorScoreLabel8" }
            Cell { objectName: "OtVisitorValue"; visible: false; font.weight: Font.Bold }
        }
        Row {
            AppText { objectName: "HomeTeamLabel"; width: teamWidth; height: rowHeight; verticalAlignment: Text.AlignVCenter; font.weight: Font.Bold }
            Cell { objectName: "HomeScoreLabel0" }
            Cell { objectName: "HomeScoreLabel1" }
            Cell { objectName: "HomeScoreLabel2" }
            Cell { objectName: "HomeScoreLabel3" }
            Cell { objectName: "HomeScoreLabel4" }
            Cell { objectName: "HomeScoreLabel5" }
            Cell { objectName: "HomeScoreLabel6" }
            Cell { objectName: "HomeScoreLabel7" }
            Cell { objectName: "HomeScoreLabel8" }
            Cell { objectName: "OtHomeValue"; visible: false; font.weight: Font.Bold }
        }
    }
}

import QtQuick
import XB.Ui

// The summary of a finished game; its GameSummaryCard class fills it.
Card {
    id: card
    signal readArticle()
    width: 380
    height: column.implicitHeight + 2 * Theme.spacingL

    component Notable: Column {
        property string role
        property alias nameLabel: nameText
        property alias statsLabel: statsText
        width: parent.width
        spacing: 2
        AppText {
            text: parent.role
            color: Theme.textSecondary
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.letterSpacing: 1.2
            font.capitalization: Font.AllUppercase
        }
        AppText { id: nameText; width: parent.width; font.pixelSize: Theme.fontBody; font.weight: Font.Bold }
        AppText { id: statsText; width: parent.width; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
    }

    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        AppText {
            objectName: "CardTitle"
            width: parent.width
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
        Notable {
            role: Translations.get("notable_batter_title")
            nameLabel.objectName: "NotableBatterName"
            statsLabel.objectName: "NotableBatterStats"
        }
        Notable {
            role: Translations.get("notable_pitcher_title")
            nameLabel.objectName: "NotablePitcherName"
            statsLabel.objectName: "NotablePitcherStats"
        }
        AppButton {
            objectName: "ReadArticleButton"
            style: "secondary"
            visible: false
            width: parent.width
            text: Translations.get("game_summary_read_article")
            onClicked: card.readArticle()
        }
    }
}

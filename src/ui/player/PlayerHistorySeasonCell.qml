import QtQuick
import XB.Ui

// One past season on the history screen: the year and team over the
// season row of a batter's or a pitcher's card. Its PlayerHistorySeasonCell
// class fills it.
Card {
    id: cell
    width: parent ? parent.width : 380
    height: layout.implicitHeight + 2 * Theme.spacingL

    Column {
        id: layout
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        Item {
            width: parent.width
            height: 44
            TeamLogo {
                id: logo
                objectName: "TeamLogo"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 44; height: 44
            }
            Column {
                anchors.left: logo.visible ? logo.right : parent.left
                anchors.leftMargin: logo.visible ? Theme.spacingM : 0
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "YearTitle"
                    width: parent.width
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.ExtraBold
                }
                AppText {
                    objectName: "TeamName"
                    width: parent.width
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLabel
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        BatterStatsCard { objectName: "BatterStatsCard"; width: parent.width; showTitles: false }
        PitcherStatsCard { objectName: "PitcherStatsCard"; width: parent.width; showTitles: false }
    }
}

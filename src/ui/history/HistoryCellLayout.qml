import QtQuick
import XB.Ui

// A finished season: the champion's crest and name, the user's and the
// league's best record, the award winners and the leaders.
Card {
    id: cell
    width: parent ? parent.width : 360
    height: column.implicitHeight + 2 * Theme.spacingL

    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingS

        Row {
            width: parent.width
            spacing: Theme.spacingM
            Image {
                objectName: "ChampionTeamLogo"
                width: 52; height: 52
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(104, 104)
                smooth: true
            }
            Column {
                width: parent.width - 52 - Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "YearTitle"
                    width: parent.width
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                Row {
                    width: parent.width
                    spacing: Theme.spacingXs
                    AppText {
                        id: championLabel
                        text: Translations.get("history_champion")
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.DemiBold
                        color: Theme.accent
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppText {
                        objectName: "ChampionTeamName"
                        width: parent.width - championLabel.implicitWidth - Theme.spacingXs
                        elide: Text.ElideRight
                        textFormat: Text.StyledText
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Grid {
            columns: 2
            columnSpacing: Theme.spacingM
            rowSpacing: Theme.spacingXs
            width: parent.width
            AppText {
                text: Translations.get("history_your_record")
                font.pixelSize: Theme.fontLabel
                color: Theme.textSecondary
            }
            AppText {
                objectName: "TeamRecord"
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            AppText {
                text: Translations.get("history_best_record")
                font.pixelSize: Theme.fontLabel
                color: Theme.textSecondary
            }
            AppText {
                objectName: "BestRecord"
                width: column.width - 110
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
        }
        SectionHeader {
            topPadding: Theme.spacingS
            visible: batterMvp.visible || pitcherMvp.visible || cupMvp.visible || coachYear.visible
            text: Translations.get("history_awards")
        }
        HistoryLine { id: batterMvp; objectName: "MvpBatterPlayer" }
        HistoryLine { id: pitcherMvp; objectName: "MvpPitcherPlayer" }
        HistoryLine { id: cupMvp; objectName: "CupMvpPlayer" }
        HistoryLine { id: coachYear; objectName: "CoachYear" }
        SectionHeader {
            topPadding: Theme.spacingS
            visible: (avg.visible || ops.visible || hr.visible || batterWar.visible
                                                      || era.visible || strikeouts.visible || pitcherWar.visible)
            text: Translations.get("history_leaders")
        }
        Column {
            id: leaders
            width: parent.width
            spacing: Theme.spacingS
            HistoryLine { id: avg; objectName: "AvgStatsLeader" }
            HistoryLine { id: ops; objectName: "OpsStatsLeader" }
            HistoryLine { id: hr; objectName: "HrStatsLeader" }
            HistoryLine { id: batterWar; objectName: "BatterWarLeader" }
            HistoryLine { id: era; objectName: "EraStatsLeader" }
            HistoryLine { id: strikeouts; objectName: "KStatsPlayer" }
            HistoryLine { id: pitcherWar; objectName: "PitcherWarLeader" }
        }
    }
}

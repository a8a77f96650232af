import QtQuick
import XB.Ui

// One player's deeper figures, card by card: his season pie, a pitcher's
// game scores, his WAR by age with the projection, the league range of his
// season, his hall-of-fame chance and his career highs.
ScreenLayout {
    id: screen
    // Read once by the code: tones that hold in both looks.
    property color previousSeasonsPointColor: "#7C8BA6"
    property color horizontalLinesColor: "#4D7C8BA6"
    property color verticalAgeLinesColor: "#267C8BA6"
    property color currentWarDataPointColor: Theme.accent
    property color badGameScoreColor: Theme.danger
    property color qualityGameScoreColor: Theme.success
    property Component careerHighTemplate: AppText {
        width: parent ? parent.width : 0
        textFormat: Text.StyledText
        font.pixelSize: Theme.fontBody
    }

    component Section: Card {
        id: section
        property string title
        default property alias body: sectionColumn.data
        width: parent.width
        height: sectionColumn.height + 2 * Theme.spacingL
        Column {
            id: sectionColumn
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            SectionHeader { text: section.title }
        }
    }

    component LegendDot: Row {
        property color dotColor
        property string label
        spacing: 6
        Rectangle { width: 10; height: 10; radius: 3; color: parent.dotColor; anchors.verticalCenter: parent.verticalCenter }
        AppText { text: parent.label; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
    }

    component EmptyText: AppText {
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        font.pixelSize: Theme.fontLabel
    }

    ScreenToolbar {
        id: toolbar
        Rectangle {
            objectName: "CompareButton"
            signal clicked()
            width: compareLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, compareArea.pressed ? 0.28 : 0.16)
            AppText {
                id: compareLabel
                anchors.centerIn: parent
                text: Translations.get("player_advanced_compare")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            MouseArea { id: compareArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    Flickable {
        id: scroll
        objectName: "AdvancedScroll"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Section {
                title: Translations.get("player_advanced_season")
                PlayerPieChartView { objectName: "BatterPieChart"; width: parent.width; height: 300 }
                PlayerPieChartView { objectName: "PitcherPieChart"; width: parent.width; height: 300; visible: false }
            }

            Section {
                objectName: "PitcherScoresCard"
                title: Translations.get("player_advanced_game_scores")
                LineChartView {
                    objectName: "PitcherScoresChart"
                    width: parent.width
                    minY: 0
                    maxY: 100
                    showLegend: false
                    showLabels: true
                    isFloatData: false
                    dataLinesColor: Theme.textMuted
                }
                Row {
                    spacing: Theme.spacingL
                    LegendDot { dotColor: screen.qualityGameScoreColor; label: Translations.get("player_advanced_quality_start") }
                    LegendDot { dotColor: screen.badGameScoreColor; label: Translations.get("player_advanced_rough_outing") }
                }
            }

            Section {
                title: Translations.get("player_advanced_projection")
                LineChartView {
                    objectName: "LineChart"
                    width: parent.width
                    minY: -1
                    maxY: 10
                    showLabels: true
                    dataPointSize: 14
                    dataLinesColor: Theme.primary
                    defaultLineColor: Theme.primary
                }
                Row {
                    objectName: "Legend"
                    spacing: Theme.spacingL
                    LegendDot { dotColor: screen.previousSeasonsPointColor; label: Translations.get("player_advanced_legend_past") }
                    LegendDot { dotColor: Theme.primary; label: Translations.get("player_advanced_legend_projected") }
                    LegendDot { dotColor: screen.currentWarDataPointColor; label: Translations.get("player_advanced_legend_current") }
                }
                AppText {
                    objectName: "PredictionCategory"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                }
                EmptyText {
                    objectName: "EmptyProjectionLabel"
                    visible: false
                    text: Translations.get("player_advanced_projection_empty")
                }
            }

            Section {
                title: Translations.get("player_advanced_league_range")
                Repeater {
                    model: 4
                    BalanceChartView { objectName: "BalanceChart_" + index; width: content.width - 2 * Theme.spacingL }
                }
                EmptyText {
                    objectName: "EmptyLabel"
                    visible: false
                    text: Translations.get("player_advanced_league_range_empty")
                }
            }

            Section {
                title: Translations.get("player_advanced_hof")
                BalanceChartView {
                    objectName: "HofChart"
                    width: parent.width
                    minColor: "#8A94A3"
                    maxColor: Theme.accent
                }
                EmptyText {
                    objectName: "NoHofLabel"
                    visible: false
                    text: Translations.get("player_advanced_hof_too_young")
                }
            }

            Section {
                title: Translations.get("player_advanced_career_highs")
                Column {
                    objectName: "CareerHighsContent"
                    width: parent.width
                    spacing: Theme.spacingS
                }
            }
        }
    }
}

import QtQuick
import XB.Ui

// The next game before it is played: the two clubs, their statistics side by
// side, the projected winner and the duels of their best players.
ScreenLayout {
    id: screen

    component Header: Rectangle {
        id: header
        property string prefix
        objectName: prefix + "TeamBackground"
        width: (parent.width - 44) / 2
        height: parent.height
        // Set from code in the club's colour.
        color: "transparent"
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingS
            spacing: 2
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64; height: 64; radius: 32
                color: Qt.rgba(1, 1, 1, 0.94)
                Image {
                    objectName: header.prefix + "TeamLogo"
                    anchors.centerIn: parent
                    width: 50; height: 50
                    sourceSize: Qt.size(100, 100)
                    fillMode: Image.PreserveAspectFit
                    smooth: true; mipmap: true
                }
            }
            Item { width: 1; height: Theme.spacingXs }
            AppText {
                objectName: header.prefix + "TeamName"
                width: parent.width
                height: 34
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
            AppText {
                objectName: header.prefix + "TeamRecord"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontTitle
                font.weight: Font.ExtraBold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingS
                AppText {
                    objectName: header.prefix + "TeamRecordPct"
                    color: Theme.textOnHeader
                    opacity: 0.85
                    font.pixelSize: Theme.fontCaption
                }
                AppText {
                    objectName: header.prefix + "TeamRecordStreak"
                    color: Theme.accent
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Bold
                }
            }
        }
    }

    component StatLine: Item {
        property string label
        property string visitorName
        property string homeName
        width: parent.width
        height: 34
        AppText {
            objectName: parent.visitorName
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            font.weight: Font.Bold
        }
        AppText {
            anchors.centerIn: parent
            text: parent.label
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
        AppText {
            objectName: parent.homeName
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            horizontalAlignment: Text.AlignRight
            font.weight: Font.Bold
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    component SmallLogo: Rectangle {
        property alias logoName: logoImage.objectName
        width: 40; height: 40; radius: 20
        color: Theme.dark ? "#2A3448" : "#EEF2F7"
        Image {
            id: logoImage
            anchors.centerIn: parent
            width: 30; height: 30
            sourceSize: Qt.size(60, 60)
            fillMode: Image.PreserveAspectFit
            smooth: true; mipmap: true
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("team_matchup_title")
    }

    Flickable {
        id: scroll
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: content.height + Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroll.width
            spacing: Theme.spacingL

            Row {
                width: parent.width
                height: 196
                Header { prefix: "Visitor" }
                Rectangle {
                    id: versus
                    width: 44
                    height: parent.height
                    color: Theme.header
                    AppText {
                        anchors.centerIn: parent
                        text: Translations.get("scoreboard_versus")
                        color: Theme.accent
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.ExtraBold
                    }
                }
                Header { prefix: "Home" }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: statsColumn.height + 2 * Theme.spacingL
                Column {
                    id: statsColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    SectionHeader { height: 24; text: Translations.get("team_matchup_stats") }
                    StatLine { label: Translations.get("team_matchup_ops"); visitorName: "StatsVisitorOps"; homeName: "StatsHomeOps" }
                    StatLine { label: Translations.get("team_matchup_hr"); visitorName: "StatsVisitorHr9"; homeName: "StatsHomeHr9" }
                    StatLine { label: Translations.get("team_matchup_era"); visitorName: "StatsVisitorEra"; homeName: "StatsHomeEra" }
                    StatLine { label: Translations.get("team_matchup_bullpen_era"); visitorName: "StatsVisitorBullpenEra"; homeName: "StatsHomeBullpenEra" }
                    StatLine { label: Translations.get("team_matchup_defense"); visitorName: "StatsVisitorDefense"; homeName: "StatsHomeDefense" }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: projectionColumn.height + 2 * Theme.spacingL
                Column {
                    id: projectionColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("team_matchup_projection") }
                    Item {
                        width: parent.width
                        height: 40
                        SmallLogo { id: visitorLogo; logoName: "ProjectionVisitorTeamLogo" }
                        AppText {
                            objectName: "ProjectionVisitorWins"
                            anchors.left: visitorLogo.right
                            anchors.leftMargin: Theme.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.DemiBold
                        }
                        AppText {
                            objectName: "ProjectionHomeWins"
                            anchors.right: homeLogo.left
                            anchors.rightMargin: Theme.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.DemiBold
                        }
                        SmallLogo { id: homeLogo; anchors.right: parent.right; logoName: "ProjectionHomeTeamLogo" }
                    }
                    // The balance of the two projections: the visitor's share, measured from his side on the left.
                    BalanceChartView {
                        objectName: "ProjectionBalanceChart"
                        width: parent.width
                        showScore: false
                        mirrored: true
                    }
                    Row {
                        spacing: Theme.spacingM
                        Rectangle {
                            width: 52; height: 52; radius: 26
                            color: Theme.dark ? "#2A3448" : "#EEF2F7"
                            border.width: 2
                            border.color: Theme.accent
                            Image {
                                objectName: "ProjectedWinnerLogoOverlay"
                                anchors.centerIn: parent
                                width: 38; height: 38
                                sourceSize: Qt.size(76, 76)
                                fillMode: Image.PreserveAspectFit
                                smooth: true; mipmap: true
                            }
                        }
                        AppText {
                            objectName: "ProjectionResult"
                            anchors.verticalCenter: parent.verticalCenter
                            width: projectionColumn.width - 64
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.Bold
                        }
                    }
                    Item { objectName: "ProjectionQuote"; width: 1; height: 1; visible: false }
                }
            }

            Column {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingM
                SectionHeader { text: Translations.get("team_matchup_duels") }
                TeamMatchupCell { objectName: "OpsMatchupCell"; width: parent.width }
                TeamMatchupCell { objectName: "HrMatchupCell"; width: parent.width }
                TeamMatchupCell { objectName: "BullpenMatchupCell"; width: parent.width }
            }
        }
    }
}

import QtQuick
import XB.Ui

// The trophy room of one team: its header and coach, the shelf, the award
// cards, the season marks and the ways into the league's past.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("awards_title")
    }
    Flickable {
        objectName: "AwardsScroll"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: page.implicitHeight + Theme.spacingXl
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            width: parent.width
            spacing: Theme.spacingM

            TeamHeaderOrion {
                objectName: "TeamHeaderOrion"
                width: parent.width
                implicitHeight: 132
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    anchors.left: parent.left
                    anchors.leftMargin: 72 + 2 * Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        objectName: "CoachName"
                        width: parent.width
                        elide: Text.ElideRight
                        color: "#FFFFFF"
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                    }
                    AppText {
                        objectName: "CoachSubtitle"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: "#D5DDEA"
                        font.pixelSize: Theme.fontLabel
                    }
                    AppText {
                        objectName: "CoachOverallRecord"
                        color: Theme.accent
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                }
            }

            Column {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingM

                Card {
                    width: parent.width
                    height: shelfTitle.height + shelf.height + Theme.spacingL * 2 + Theme.spacingS
                    SectionHeader {
                        id: shelfTitle
                        x: Theme.spacingL
                        y: Theme.spacingL
                        text: Translations.get("awards_shelf_title")
                    }
                    Grid {
                        id: shelf
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: shelfTitle.y + shelfTitle.height + Theme.spacingM
                        columns: 4
                        columnSpacing: Theme.spacingS
                        rowSpacing: Theme.spacingS
                        ShelfItem { objectName: "AwardsShelfItem0"; kind: "pennant"; label: Translations.get("awards_shelf_conference"); litColor: Theme.primary }
                        ShelfItem { objectName: "AwardsShelfItem1"; kind: "trophy"; label: Translations.get("awards_shelf_cup") }
                        ShelfItem { objectName: "AwardsShelfItem2"; kind: "trophy"; mark: "2"; label: Translations.get("awards_shelf_folwen"); litColor: "#9AA7B8" }
                        ShelfItem { objectName: "AwardsShelfItem3"; kind: "trophy"; mark: "3"; label: Translations.get("awards_shelf_bremmik"); litColor: "#C77B3A" }
                        ShelfItem { objectName: "AwardsShelfItem4"; kind: "star"; label: Translations.get("awards_shelf_mvp") }
                        Item {
                            objectName: "RoyShelfItem"
                            width: 76; height: 84
                            ShelfItem { objectName: "AwardsShelfItem5"; kind: "medal"; label: Translations.get("awards_shelf_roty"); litColor: Theme.success }
                        }
                        ShelfItem { objectName: "AwardsShelfItem6"; kind: "shield"; label: Translations.get("awards_shelf_closer"); litColor: Theme.danger }
                        ShelfItem { objectName: "AwardsShelfItem7"; kind: "clipboard"; label: Translations.get("awards_shelf_coty"); litColor: Theme.primary }
                    }
                }

                AwardsCard {
                    title: Translations.get("awards_section_team")
                    AwardCountRow { label: Translations.get("awards_cup_champion"); valueName: "AwardsBaseballCupChampion" }
                    AwardCountRow { labelName: "AwardsConferenceChampionLabel"; valueName: "AwardsConferenceChampion" }
                    AwardCountRow { label: Translations.get("awards_coach_year"); valueName: "AwardsCoachYear"; showDivider: false }
                }
                AwardsCard {
                    title: Translations.get("awards_section_players")
                    AwardCountRow { label: Translations.get("awards_mvp_batters"); valueName: "AwardsMvpBatters" }
                    AwardCountRow { label: Translations.get("awards_mvp_pitchers"); valueName: "AwardsMvpPitchers" }
                    AwardCountRow { label: Translations.get("awards_all_stars"); valueName: "AwardsAllStars" }
                    AwardCountRow { label: Translations.get("awards_roty"); labelName: "AwardsRotyLabel"; valueName: "AwardsRoty" }
                    AwardCountRow { label: Translations.get("awards_closer"); valueName: "AwardsCloser"; showDivider: false }
                }
                AwardsCard {
                    title: Translations.get("awards_section_coach")
                    AwardCountRow { label: Translations.get("awards_coach_seasons"); valueName: "AwardsCoachSeasonsCount" }
                    AwardCountRow { label: Translations.get("awards_coach_playoffs"); valueName: "AwardsCoachPlayoffsRecord" }
                    AwardCountRow { label: Translations.get("awards_folwen"); valueName: "AwardsFolwenAward" }
                    AwardCountRow { label: Translations.get("awards_bremmik"); valueName: "AwardsBremmikAward"; showDivider: false }
                }
                AwardsCard {
                    objectName: "AwardsBallparkCard"
                    title: Translations.get("awards_section_ballpark")
                    AwardCountRow { label: Translations.get("awards_best_ballpark"); valueName: "AwardsBestBallparkAward" }
                    AwardCountRow { label: Translations.get("awards_best_food"); valueName: "AwardsBestFoodBallparkAward" }
                    AwardCountRow { label: Translations.get("awards_best_shopping"); valueName: "AwardsBestShoppingBallparkAward" }
                    AwardCountRow { label: Translations.get("awards_best_value"); valueName: "AwardsBestValueBallparkAward" }
                    AwardCountRow { label: Translations.get("awards_best_tourist"); valueName: "AwardsBestTouristBallparkAward"; showDivider: false }
                }
                AwardsCard {
                    objectName: "AwardsTeamStatsCard"
                    visible: false
                    title: Translations.get("awards_section_records")
                    AwardCountRow { label: Translations.get("awards_most_wins"); valueName: "AwardsTeamStatsWins" }
                    AwardCountRow { label: Translations.get("awards_most_losses"); valueName: "AwardsTeamStatsLosses"; showDivider: false }
                }
                Grid {
                    width: parent.width
                    columns: 2
                    columnSpacing: Theme.spacingS
                    rowSpacing: Theme.spacingS
                    AppButton { objectName: "HistoryButton"; width: (parent.width - Theme.spacingS) / 2; style: "secondary"; text: Translations.get("awards_open_history") }
                    AppButton { objectName: "HofButton"; width: (parent.width - Theme.spacingS) / 2; style: "secondary"; text: Translations.get("awards_open_hof") }
                    AppButton { objectName: "RecordsButton"; width: (parent.width - Theme.spacingS) / 2; style: "secondary"; text: Translations.get("awards_open_records") }
                    AppButton { objectName: "RingsButton"; width: (parent.width - Theme.spacingS) / 2; style: "secondary"; text: Translations.get("awards_open_rings") }
                    AppButton { objectName: "LegendsButton"; width: (parent.width - Theme.spacingS) / 2; style: "secondary"; text: Translations.get("awards_open_legends") }
                    AppButton { objectName: "AchievementsButton"; width: (parent.width - Theme.spacingS) / 2; style: "secondary"; text: Translations.get("awards_open_achievements") }
                }
            }
        }
    }
}

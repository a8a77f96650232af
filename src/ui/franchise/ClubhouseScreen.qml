import QtQuick
import XB.Ui

// The clubhouse: the club's header and one entry per management screen.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        showBack: false
        title: Translations.get("clubhouse_title")
    }

    Flickable {
        id: scroll
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        clip: true
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroll.width
            spacing: Theme.spacingL

            TeamHeaderOrion {
                objectName: "TeamHeaderOrion"
                width: parent.width
                implicitHeight: 104
            }

            Grid {
                id: grid
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                columns: 3
                spacing: Theme.spacingM
                property real cellWidth: (width - 2 * spacing) / 3
                ClubhouseCellLayout { objectName: "RosterButton"; width: grid.cellWidth; iconName: "jersey_base"; caption: Translations.get("clubhouse_roster") }
                ClubhouseCellLayout { objectName: "FreeAgentsButton"; width: grid.cellWidth; iconName: "club_free_agents"; caption: Translations.get("clubhouse_free_agents") }
                ClubhouseCellLayout { objectName: "TradesButton"; width: grid.cellWidth; iconName: "club_trades"; caption: Translations.get("clubhouse_trades") }
                ClubhouseCellLayout { objectName: "DraftButton"; width: grid.cellWidth; iconName: "club_draft"; caption: Translations.get("clubhouse_draft") }
                ClubhouseCellLayout { objectName: "MinorTeamButton"; width: grid.cellWidth; iconName: "club_farm"; caption: Translations.get("clubhouse_minor_team") }
                ClubhouseCellLayout { objectName: "FrontOfficeButton"; width: grid.cellWidth; iconName: "club_front_office"; caption: Translations.get("clubhouse_front_office") }
                ClubhouseCellLayout { objectName: "StadiumButton"; width: grid.cellWidth; iconName: "club_stadium"; caption: Translations.get("clubhouse_stadium") }
                ClubhouseCellLayout { objectName: "ScoutingButton"; width: grid.cellWidth; iconName: "tab_online"; caption: Translations.get("clubhouse_scouting") }
                ClubhouseCellLayout { objectName: "AwardsButton"; width: grid.cellWidth; iconName: "club_awards"; caption: Translations.get("clubhouse_awards") }
                ClubhouseCellLayout { objectName: "HallOfFameButton"; width: grid.cellWidth; iconName: "club_hall_of_fame"; caption: Translations.get("clubhouse_hall_of_fame") }
                ClubhouseCellLayout { objectName: "AchievementsButton"; width: grid.cellWidth; iconName: "tab_season"; caption: Translations.get("clubhouse_achievements") }
                ClubhouseCellLayout { objectName: "RivalryButton"; width: grid.cellWidth; iconName: "club_rivalry"; caption: Translations.get("clubhouse_rivalry") }
                ClubhouseCellLayout { objectName: "ProdigyButton"; width: grid.cellWidth; iconName: "club_prodigy"; caption: Translations.get("clubhouse_prodigy") }
                ClubhouseCellLayout { objectName: "JerseyEditorButton"; width: grid.cellWidth; iconName: "club_jersey_editor"; caption: Translations.get("clubhouse_jersey_editor") }
                ClubhouseCellLayout { objectName: "HighSchoolButton"; width: grid.cellWidth; iconName: "club_high_school"; caption: Translations.get("clubhouse_high_school"); visible: false }
            }
        }
    }

    BottomView {
        id: bottomBar
        objectName: "BottomView"
        selectedIndex: 2
    }
}

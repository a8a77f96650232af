import QtQuick
import XB.Ui

// The school championship table. Its HighSchoolStandingsScreen class fills it.
ScreenLayout {
    id: screen
    property Component cellTemplate: Component { StandingsTeamCell { width: parent ? parent.width : 380 } }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("highschool_standings_title")
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: table.height + 2 * Theme.spacingL
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Card {
            id: table
            x: Theme.spacingL
            y: Theme.spacingL
            width: screen.width - 2 * Theme.spacingL
            height: column.height + Theme.spacingS
            clip: true
            Column {
                id: column
                width: parent.width
                Item {
                    width: parent.width
                    height: 36
                    SectionHeader {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacingL
                        anchors.verticalCenter: parent.verticalCenter
                        text: Translations.get("highschool_season")
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingL
                        anchors.verticalCenter: parent.verticalCenter
                        SectionHeader { width: 36; horizontalAlignment: Text.AlignHCenter; text: Translations.get("standings_wins") }
                        SectionHeader { width: 36; horizontalAlignment: Text.AlignHCenter; text: Translations.get("standings_losses") }
                        SectionHeader { width: 58; horizontalAlignment: Text.AlignRight; text: Translations.get("standings_pct") }
                    }
                }
                Column {
                    objectName: "StandingsContent"
                    width: parent.width
                }
            }
        }
    }
}

import QtQuick
import XB.Ui

// The school championship table. Its HighSchoolStandingsScreen class fills it.
ScreenLayout {
    id: screen
    property Component cellTemplate: Component { StandingsTeamCell { width: parent ? parent.width : 380 } }
    // The table's header: its title, then the captions of the columns.
    property Component headerTemplate: Component {
        Item {
            property alias title: titleLabel.text
            width: parent ? parent.width : 380
            height: 36
            SectionHeader {
                id: titleLabel
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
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
    }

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
                objectName: "StandingsContent"
                width: parent.width
            }
        }
    }
}

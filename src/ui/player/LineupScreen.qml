import QtQuick
import XB.Ui

// A club's players in two tabs, batters and pitchers (the rotation, then the
// bullpen). Its LineupScreen class fills the rows as they scroll into view;
// on the user's own roster the grips reorder the lineup and the staff, and a
// batter's badge swaps him with a teammate.
ScreenLayout {
    id: screen

    component RosterList: ListView {
        property QtObject screen: null
        property bool editable: false
        property bool isPitchers: false
        property string rowPrefix
        clip: true
        spacing: Theme.spacingS
        topMargin: Theme.spacingS
        bottomMargin: Math.max(Theme.spacingXl, tutorial.coveredHeight)
        leftMargin: Theme.spacingL
        rightMargin: Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        delegate: Component { LineupRow {} }
    }

    ScreenToolbar {
        id: toolbar
        objectName: "ToolbarImage"
        title: Translations.get("lineup")
        ToolbarAction { objectName: "FaFilterButton"; label: Translations.get("lineup_filter_button"); visible: false }
        ToolbarAction { objectName: "SearchFaButton"; label: Translations.get("lineup_search_button"); visible: false }
        ToolbarAction { objectName: "FieldButton"; label: Translations.get("lineup_field_button") }
        ToolbarAction { objectName: "ShareButton"; label: Translations.get("lineup_share_button") }
        ToolbarAction { objectName: "EditTeamButton"; label: Translations.get("lineup_edit_team_button"); visible: false }
        ToolbarAction { objectName: "TeamSummaryButton"; label: Translations.get("lineup_summary_button") }
        ToolbarAction { objectName: "AwardsButton"; label: Translations.get("clubhouse_awards"); visible: false }
        ToolbarAction { objectName: "MenuButton"; label: "•••" }
    }

    // The two tabs.
    Rectangle {
        id: tabs
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 48
        color: Theme.card
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors.fill: parent
            Repeater {
                model: [{ index: 0, key: "batters" }, { index: 1, key: "pitchers" }]
                Item {
                    id: tab
                    required property var modelData
                    objectName: "SquadSelector" + modelData.index
                    signal clicked()
                    property color accent: Theme.primary
                    width: tabs.width / 2
                    height: tabs.height
                    AppText {
                        objectName: "SquadLabel" + tab.modelData.index
                        anchors.centerIn: parent
                        text: Translations.get(tab.modelData.key)
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        objectName: "SquadSelectorImage" + tab.modelData.index
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64; height: 3; radius: 1.5
                        color: tab.accent
                        visible: false
                        onVisibleChanged: if (visible) { opacity = 0; fadeIn.restart() }
                        NumberAnimation on opacity { id: fadeIn; running: false; to: 1; duration: 350 }
                    }
                    MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
                    PlaySound { soundToPlay: FxManager.CLICK }
                }
            }
        }
    }

    Item {
        id: headers
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        height: 32
        LineupHeaderLayout { objectName: "HeaderBatters"; anchors.verticalCenter: parent.verticalCenter }
        LineupHeaderLayout { objectName: "HeaderPitchers"; pitchers: true; visible: false; anchors.verticalCenter: parent.verticalCenter }
    }

    RosterList {
        id: battersList
        objectName: "BattersScrollView"
        rowPrefix: "BatterRow"
        anchors.top: headers.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    RosterList {
        id: pitchersList
        objectName: "PitchersScrollView"
        rowPrefix: "PitcherRow"
        isPitchers: true
        visible: false
        anchors.top: headers.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        section.property: "section"
        section.delegate: Item {
            required property string section
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 0
            height: 36
            SectionHeader {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacingXs
                text: parent.section
            }
        }
    }

    // A filter or a club without players.
    AppText {
        anchors.centerIn: battersList
        width: parent.width - 2 * Theme.spacingXxl
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: (battersList.visible && battersList.count === 0) || (pitchersList.visible && pitchersList.count === 0)
        text: Translations.get("lineup_empty")
        color: Theme.textSecondary
    }

    GenericStringPickerPopup { objectName: "SwapPickerPopup" }
    GenericStringPickerPopup { objectName: "StatsDisplayPopup" }
    GenericStringPickerPopup { objectName: "FreeAgentsFilterPopup" }
    TutorialView { id: tutorial; objectName: "TutorialView"; stepIds: [2]; bottomMargin: Theme.spacingL }

    EditTeamSheetLayout { objectName: "EditTeamSheet" }

    CornerMenu {
        objectName: "Menu"
        // Over the toolbar, dropping from its menu button.
        z: 100
        CornerMenuEntry { objectName: "FreeAgentsButton"; text: Translations.get("free_agents") }
        CornerMenuEntry { objectName: "MinorTeamButton"; text: Translations.get("clubhouse_minor_team") }
        CornerMenuEntry { objectName: "HelpButton"; text: Translations.get("more_help") }
    }
}

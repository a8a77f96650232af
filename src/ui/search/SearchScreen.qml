import QtQuick
import XB.Ui

// The player search: the filters and sort orders above, the results panel
// below that rises over them. Its SearchScreen class reads the controls,
// runs the query and fills the rows as they scroll into view.
ScreenLayout {
    id: screen
    property Component tagTemplate: Component { SearchChip { exclusive: false } }

    component Group: Column {
        property string title
        property alias titleObjectName: heading.objectName
        width: parent ? parent.width : 380
        spacing: Theme.spacingS
        SectionHeader { id: heading; text: parent.title }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("search_title")
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 84
        contentHeight: filters.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: filters
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroller.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            AppTextField {
                objectName: "FilterField"
                width: parent.width
                placeholderText: Translations.get("search_name_hint")
            }

            Group {
                title: Translations.get("search_players_title")
                Flow {
                    width: parent.width
                    spacing: Theme.spacingS
                    SearchChip { objectName: "BatterToggle"; text: Translations.get("batters"); checked: true }
                    SearchChip { objectName: "PitcherToggle"; text: Translations.get("pitchers") }
                    SearchChip { objectName: "FreeAgentsToggle"; exclusive: false; text: Translations.get("search_free_agents") }
                }
            }

            Group {
                title: Translations.get("search_pitcher_type_title")
                titleObjectName: "PitcherTypeTitle"
                Flow {
                    objectName: "PitcherTypeToggleGroup"
                    width: parent.width
                    spacing: Theme.spacingS
                    SearchChip { objectName: "StarterToggle"; text: Translations.get("search_starters"); checked: true }
                    SearchChip { objectName: "RelieverToggle"; text: Translations.get("search_relievers") }
                }
            }

            Group {
                title: Translations.get("search_level_title")
                Flow {
                    width: parent.width
                    spacing: Theme.spacingS
                    SearchChip { objectName: "LevelAnyToggle"; text: Translations.get("search_level_any"); checked: true }
                    SearchChip { objectName: "LevelAllStarToggle"; text: Translations.get("search_level_all_star") }
                    SearchChip { objectName: "LevelEliteToggle"; text: Translations.get("search_level_elite") }
                    SearchChip { objectName: "LevelRegularToggle"; text: Translations.get("search_level_regular") }
                    SearchChip { objectName: "LevelRookieToggle"; text: Translations.get("search_level_rookie") }
                }
            }

            AppButton {
                objectName: "PositionFilterButton"
                width: parent.width
                style: "secondary"
                text: Translations.get("free_agents_filter_all")
            }

            Group {
                title: Translations.get("search_tags_title")
                Flow { objectName: "BattersTags"; width: parent.width; spacing: Theme.spacingS }
                Flow { objectName: "PitchersTags"; width: parent.width; spacing: Theme.spacingS; visible: false }
            }

            Group {
                title: Translations.get("search_sort_by")
                Flow {
                    objectName: "SortToggleGroup"
                    width: parent.width
                    spacing: Theme.spacingS
                    SearchChip { objectName: "SortNameToggle"; exclusive: false; text: Translations.get("search_sort_name"); checked: true }
                    SearchChip { objectName: "SortAgeToggle"; exclusive: false; text: Translations.get("search_sort_age") }
                    SearchChip { objectName: "SortSalaryToggle"; exclusive: false; text: Translations.get("search_sort_salary") }
                    SearchChip { objectName: "SortDefenseToggle"; exclusive: false; text: Translations.get("search_sort_defense") }
                    SearchChip { objectName: "SortContractRemainingToggle"; exclusive: false; text: Translations.get("search_sort_contract") }
                    Flow {
                        objectName: "ListSortBattersToggles"
                        width: parent.width
                        spacing: Theme.spacingS
                        SearchChip { objectName: "SortPositionToggle"; exclusive: false; text: Translations.get("search_sort_position") }
                        SearchChip { objectName: "AvgToggle"; exclusive: false; text: Translations.get("search_sort_avg") }
                        SearchChip { objectName: "OpsToggle"; exclusive: false; text: Translations.get("search_sort_ops") }
                        SearchChip { objectName: "RcToggle"; exclusive: false; text: Translations.get("search_sort_rc") }
                        SearchChip { objectName: "WobaToggle"; exclusive: false; text: Translations.get("search_sort_woba") }
                    }
                    Flow {
                        objectName: "ListSortPitchersToggles"
                        width: parent.width
                        spacing: Theme.spacingS
                        visible: false
                        SearchChip { objectName: "WinsToggle"; exclusive: false; text: Translations.get("search_sort_wins") }
                        SearchChip { objectName: "SavesToggle"; exclusive: false; text: Translations.get("search_sort_saves") }
                        SearchChip { objectName: "EraToggle"; exclusive: false; text: Translations.get("search_sort_era") }
                        SearchChip { objectName: "WhipToggle"; exclusive: false; text: Translations.get("search_sort_whip") }
                        SearchChip { objectName: "FipToggle"; exclusive: false; text: Translations.get("search_sort_fip") }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.spacingS
                    SearchChip { objectName: "SortByCareerStatsToggle"; exclusive: false; text: Translations.get("search_sort_career") }
                    SearchChip { objectName: "SortReverseToggle"; exclusive: false; text: Translations.get("search_sort_reverse") }
                }
            }
        }
    }

    Rectangle {
        objectName: "Scrim"
        signal clicked()
        anchors.fill: parent
        color: Theme.scrim
        visible: false
        z: 5
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    // The results: a bar with the count that rises into a panel of rows.
    Rectangle {
        id: results
        objectName: "ResultsLayout"
        property bool expanded: false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: expanded ? parent.height - toolbar.height - Theme.spacingXl : 84
        Behavior on height { NumberAnimation { duration: 350; easing.type: results.expanded ? Easing.InQuad : Easing.OutQuad } }
        z: 6
        color: Theme.card
        radius: Theme.radiusL
        Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: Theme.radiusL; color: parent.color }
        Rectangle { anchors.left: parent.left; anchors.right: parent.right; height: 1; color: Theme.divider; visible: !Theme.dark }

        Item {
            id: bar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 84
            Column {
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingXl
                anchors.right: resultsButton.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "ResultsCountLabel"
                    property bool hasResults: true
                    width: parent.width
                    color: hasResults ? Theme.text : Theme.danger
                    Behavior on color { ColorAnimation { duration: 250 } }
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.ExtraBold
                }
                Item {
                    objectName: "SortByButton"
                    signal clicked()
                    width: parent.width
                    height: sortCurrent.implicitHeight
                    Row {
                        spacing: Theme.spacingXs
                        AppText {
                            id: sortCurrent
                            objectName: "SortCurrentLabel"
                            color: Theme.primary
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                        }
                        AppText { text: "▾"; color: Theme.primary; font.pixelSize: Theme.fontLabel }
                    }
                    MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: parent.clicked() }
                }
            }
            AppButton {
                id: resultsButton
                objectName: "ResultsButton"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                text: results.expanded ? Translations.get("search_hide_results") : Translations.get("search_show_results")
                PlaySound { soundToPlay: FxManager.MENU_CLICK }
            }
        }

        Item {
            id: headers
            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.spacingL
            anchors.rightMargin: Theme.spacingL
            height: 24
            visible: results.expanded
            LineupHeaderLayout { objectName: "BattersHeader" }
            LineupHeaderLayout { objectName: "PitchersHeader"; pitchers: true; visible: false }
        }

        ListView {
            objectName: "Content"
            property QtObject screen: null
            property bool editable: false
            property bool isPitchers: false
            property string rowPrefix: "ResultRow"
            anchors.top: headers.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: results.expanded
            clip: true
            spacing: Theme.spacingS
            topMargin: Theme.spacingS
            bottomMargin: Theme.spacingXl
            leftMargin: Theme.spacingL
            rightMargin: Theme.spacingL
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 0
            delegate: LineupRow {}
        }
    }

    GenericStringPickerPopup { objectName: "PositionFilterPopup" }
    GenericStringPickerPopup { objectName: "SortByPopup" }
}

import QtQuick
import XB.Ui

// The school championship's hub. Its HighSchoolMainScreen class fills it.
ScreenLayout {
    id: screen
    property Component budgetCellTemplate: Component { HighSchoolBudgetCell {} }

    component HubButton: AppButton {
        width: (actions.width - Theme.spacingM) / 2
        style: "secondary"
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("highschool_title")
        AppText {
            objectName: "HelpButton"
            signal clicked()
            text: "?"
            color: Theme.textOnHeader
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: parent.clicked() }
        }
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroller.width
            spacing: Theme.spacingL

            TeamHeaderOrion {
                objectName: "TeamHeaderOrion"
                width: parent.width
                implicitHeight: 120
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: teamColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: teamColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "TeamNameLabel"
                        width: parent.width
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "TeamRecordLabel"
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                        color: Theme.primary
                    }
                    Row {
                        spacing: Theme.spacingS
                        SectionHeader { anchors.verticalCenter: parent.verticalCenter; text: Translations.get("highschool_level") }
                        Row {
                            objectName: "TrainingStars"
                            spacing: 2
                            Repeater {
                                model: 5
                                AppText { text: "★"; color: Theme.accent; font.pixelSize: Theme.fontHeadline }
                            }
                        }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: nextColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: nextColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("highschool_next_game") }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingM
                        Image {
                            objectName: "NextGameTeamLogo"
                            width: 48; height: 48
                            sourceSize: Qt.size(96, 96)
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 60
                            spacing: 2
                            AppText {
                                objectName: "NextGameTeamLabel"
                                width: parent.width
                                elide: Text.ElideRight
                                font.weight: Font.Bold
                            }
                            AppText {
                                objectName: "NextGameRecordLabel"
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontLabel
                            }
                        }
                    }
                    AppButton {
                        objectName: "PlayNextGameButton"
                        width: parent.width
                        text: Translations.get("highschool_play")
                        PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
                    }
                }
            }

            Flow {
                id: actions
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingM
                HubButton { objectName: "BudgetButton"; style: "primary"; text: Translations.get("highschool_budget") }
                HubButton { objectName: "ViewBudgetButton"; text: Translations.get("highschool_view_budget") }
                HubButton { objectName: "SeasonButton"; text: Translations.get("highschool_season") }
                HubButton { objectName: "PlayersButton"; text: Translations.get("highschool_players") }
                HubButton { objectName: "FreeAgentsButton"; text: Translations.get("highschool_free_agents") }
                HubButton { objectName: "GoalsButton"; text: Translations.get("highschool_goals") }
                HubButton { objectName: "StrategiesButton"; text: Translations.get("highschool_strategies") }
                HubButton { objectName: "EditTeamButton"; text: Translations.get("highschool_edit_team") }
            }
        }
    }

    GamePopup {
        objectName: "BudgetPopup"
        title: Translations.get("highschool_budget_title")
        Column {
            objectName: "BudgetGrid"
            width: parent.width
            spacing: Theme.spacingXs
        }
        Item {
            objectName: "CollegePointsContainer"
            width: parent.width
            height: 28
            AppText {
                objectName: "CollegePointsLabel"
                anchors.centerIn: parent
                color: Theme.primary
                font.weight: Font.Bold
            }
        }
        AppButton {
            objectName: "BudgetValidateButton"
            width: parent.width
            text: Translations.get("highschool_budget_validate")
            PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
        }
    }

    GamePopup {
        objectName: "TeamCreationPopup"
        title: Translations.get("highschool_intro_title")
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Translations.get("highschool_intro_text")
            lineHeight: 1.2
        }
        AppButton {
            objectName: "CreateTeamButton"
            width: parent.width
            text: Translations.get("highschool_intro_create")
            PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
        }
    }

    GamePopup {
        objectName: "SeasonEndPopup"
        AppText {
            objectName: "NewspaperTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.family: "serif"
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Black
        }
        AppText {
            objectName: "NewspaperIssueNumber"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            font.italic: true
        }
        Rectangle { width: parent.width; height: 2; color: Theme.text }
        Row {
            width: parent.width
            spacing: Theme.spacingM
            Image {
                objectName: "NewspaperTeamLogo"
                width: 56; height: 56
                sourceSize: Qt.size(112, 112)
            }
            AppText {
                objectName: "NewspaperResultsTitle"
                width: parent.width - 68
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                font.family: "serif"
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
        }
        AppText {
            objectName: "NewspaperResultsText"
            width: parent.width
            wrapMode: Text.WordWrap
            font.family: "serif"
            lineHeight: 1.2
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        AppText {
            objectName: "NewspaperMiscNewsTitle"
            width: parent.width
            wrapMode: Text.WordWrap
            font.family: "serif"
            font.weight: Font.Bold
        }
        AppText {
            objectName: "NewspaperMiscNewsText"
            width: parent.width
            wrapMode: Text.WordWrap
            font.family: "serif"
            font.pixelSize: Theme.fontLabel
            lineHeight: 1.2
        }
        AppButton {
            objectName: "CloseNewspaperButton"
            width: parent.width
            style: "secondary"
            text: Translations.get("highschool_newspaper_close")
        }
    }

    GameBottomSheet {
        objectName: "CoachingStyleSheet"
        title: Translations.get("highschool_strategies_title")
        Column {
            objectName: "CoachingStyle"
            width: parent.width
            spacing: Theme.spacingXs
            SectionHeader { text: Translations.get("highschool_strategy_coaching") }
            SegmentedSpinner {
                objectName: "CoachingStyleSpinner"
                width: parent.width
                options: Translations.array("highschool_coaching_styles")
            }
        }
        Column {
            objectName: "StealStrategy"
            width: parent.width
            spacing: Theme.spacingXs
            SectionHeader { text: Translations.get("highschool_strategy_steal") }
            SegmentedSpinner {
                objectName: "StealStrategySpinner"
                width: parent.width
                options: Translations.array("highschool_steal_strategies")
            }
        }
        Column {
            objectName: "PitchingStrategy"
            width: parent.width
            spacing: Theme.spacingXs
            SectionHeader { text: Translations.get("highschool_strategy_pitching") }
            SegmentedSpinner {
                objectName: "PitchingStrategySpinner"
                width: parent.width
                options: Translations.array("highschool_pitching_strategies")
            }
        }
        AppButton {
            objectName: "ValidateStrategiesButton"
            width: parent.width
            text: Translations.get("highschool_strategies_validate")
            PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
        }
    }

    EditTeamSheetLayout { objectName: "EditTeamSheet" }
}

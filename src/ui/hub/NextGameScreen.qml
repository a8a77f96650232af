import QtQuick
import XB.Ui

// The season hub: the team band with its counters, the next game, the
// shortcuts, the next steps of the calendar or the off-season, the bottom
// bar, and the loading overlay that covers everything while a day runs.
ScreenLayout {
    id: hub
    property Component achievementBannerTemplate: Component { UnlockedAchievementView {} }
    property Component levelPopupTemplate: Component { BaseballLevelPopup {} }

    component TeamSide: Item {
        id: side
        property string prefix
        signal clicked()
        width: 124
        height: 138
        Rectangle {
            id: ring
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 76
            radius: 38
            color: Theme.cardRaised
            border.width: 1
            border.color: Theme.divider
            Image {
                objectName: side.prefix + "Logo"
                anchors.centerIn: parent
                width: 60
                height: 60
                sourceSize: Qt.size(120, 120)
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
        }
        AppText {
            objectName: side.prefix + "Label"
            property color teamColor: "transparent"
            anchors.top: ring.bottom
            anchors.topMargin: Theme.spacingS
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.readableOnCard(teamColor)
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AppText {
            objectName: side.prefix + "RecordLabel"
            anchors.bottom: parent.bottom
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
        }
        Item {
            id: tap
            objectName: side.prefix + "Button"
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: tap.clicked() }
        }
    }

    component Overline: AppText {
        color: Theme.textSecondary
        font.pixelSize: Theme.fontOverline
        font.weight: Font.Bold
        font.letterSpacing: 1.2
        font.capitalization: Font.AllUppercase
    }

    // The team band and its counters.
    TeamHeaderOrion {
        id: band
        objectName: "TeamHeaderOrion"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 132
    }
    Flickable {
        id: scroller
        objectName: "HubScroll"
        anchors.top: band.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: content.height + Theme.spacingXl
        bottomMargin: Math.max(0, tutorial.coveredHeight - bottomBar.height)
        clip: true
        z: 1

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingM
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            // The counters and the letters waiting.
            Flow {
                width: parent.width
                spacing: 6
                HubHeaderButton {
                    objectName: "TrainingPointsButton"
                    Rectangle {
                        width: 18; height: 18; radius: 9
                        color: Theme.accent
                        AppText { anchors.centerIn: parent; text: "TP"; color: "#3A2A00"; font.pixelSize: 8; font.weight: Font.ExtraBold }
                    }
                    AppText {
                        objectName: "TrainingPointsLabel"
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.ExtraBold
                    }
                }
                HubHeaderButton { objectName: "InboxButton"; label: Translations.get("hub_inbox"); chip.objectName: "InboxUnreadChip" }
                HubHeaderButton { objectName: "NewsButton"; label: Translations.get("hub_news"); chip.objectName: "NewsUnreadChip" }
                HubHeaderButton {
                    id: eventsButton
                    objectName: "EventsButton"
                    label: Translations.get("hub_events")
                    chip.objectName: "EventsUnreadChip"
                    SequentialAnimation {
                        objectName: "EventsAnimation"
                        running: eventsButton.chip.visible
                        loops: Animation.Infinite
                        NumberAnimation { target: eventsButton.chip; property: "scale"; to: 1.3; duration: 450 }
                        NumberAnimation { target: eventsButton.chip; property: "scale"; to: 1.0; duration: 450 }
                    }
                }
                HubHeaderButton { objectName: "LeaderboardsButton"; label: Translations.get("hub_leaderboards"); visible: false }
                HubHeaderButton { objectName: "EpicModeButton"; label: Translations.get("hub_epic_mode"); visible: false }
                HubHeaderButton { objectName: "DailyBonusButton"; label: Translations.get("hub_daily_bonus"); visible: false }
            }

            Card {
                objectName: "NextGameCard"
                width: parent.width
                height: gameColumn.implicitHeight + 2 * Theme.spacingL
                radius: Theme.radiusL
                Column {
                    id: gameColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM

                    Overline {
                        objectName: "NextGameTitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    // The matchup: the clubs, a rivalry or playoff mark, and the starters.
                    Column {
                        objectName: "NextGameCardDetails"
                        width: parent.width
                        spacing: Theme.spacingM
                        Item {
                            width: parent.width
                            height: 138
                            TeamSide { prefix: "AwayTeam"; anchors.left: parent.left }
                            Column {
                                anchors.centerIn: parent
                                anchors.verticalCenterOffset: -24
                                spacing: Theme.spacingXs
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: "@"
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontTitle
                                    font.weight: Font.ExtraBold
                                }
                                Rectangle {
                                    objectName: "NextGameSpecialIcon"
                                    property string kind: "rivalry"
                                    readonly property string playoffsText: Translations.get("next_game_badge_playoffs")
                                    readonly property string rivalryText: Translations.get("next_game_badge_rivalry")
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: specialText.implicitWidth + 2 * Theme.spacingS
                                    height: 22
                                    radius: 11
                                    visible: false
                                    color: kind === "playoffs" ? Theme.accent : Theme.danger
                                    AppText {
                                        id: specialText
                                        anchors.centerIn: parent
                                        text: parent.kind === "playoffs" ? parent.playoffsText : parent.rivalryText
                                        color: Theme.textOnClub(parent.color)
                                        font.pixelSize: Theme.fontOverline
                                        font.weight: Font.ExtraBold
                                    }
                                    Item {
                                        id: specialTap
                                        objectName: "NextGameSpecialButton"
                                        signal clicked()
                                        anchors.fill: parent
                                        MouseArea { anchors.fill: parent; onClicked: specialTap.clicked() }
                                    }
                                }
                            }
                            TeamSide { prefix: "HomeTeam"; anchors.right: parent.right }
                        }
                        Rectangle { width: parent.width; height: 1; color: Theme.divider }
                        // Each starter keeps to his half; the taller one sets the height.
                        Item {
                            width: parent.width
                            height: 22 + Math.max(awayStarter.height, homeStarter.height)
                            Overline {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: Translations.get("next_game_starters")
                            }
                            HubStarter { id: awayStarter; side: "away"; y: 22; width: parent.width / 2 - Theme.spacingS }
                            HubStarter { id: homeStarter; side: "home"; alignRight: true; y: 22; x: parent.width / 2 + Theme.spacingS; width: parent.width / 2 - Theme.spacingS }
                        }
                    }
                    Rectangle {
                        id: play
                        objectName: "PlayButton"
                        signal clicked()
                        width: parent.width
                        height: 54
                        radius: 27
                        // The user team's colour, set by the hub.
                        color: "#1E63E9"
                        scale: playArea.pressed ? 0.98 : 1
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            gradient: Gradient {
                                GradientStop { position: 0; color: "#22FFFFFF" }
                                GradientStop { position: 1; color: "#22000000" }
                            }
                        }
                        AppText {
                            objectName: "PlayButtonText"
                            anchors.centerIn: parent
                            color: "#FFFFFF"
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.ExtraBold
                            font.letterSpacing: 0.5
                        }
                        MouseArea { id: playArea; anchors.fill: parent; onClicked: play.clicked() }
                        TutorialCursor { objectName: "PlayCursor"; radius: 31 }
                        PlaySound { soundToPlay: FxManager.MENU_CLICK }
                    }
                    Row {
                        objectName: "AutoDaysRow"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.spacingS
                        // Their labels name where the runs stop; set from code.
                        AppButton {
                            objectName: "AutoDaysWeekButton"
                            style: "secondary"
                            width: autoDaysSeason.visible ? (gameColumn.width - Theme.spacingS) / 2 : gameColumn.width
                            height: 40
                        }
                        AppButton {
                            id: autoDaysSeason
                            objectName: "AutoDaysSeasonButton"
                            style: "secondary"
                            width: (gameColumn.width - Theme.spacingS) / 2
                            height: 40
                        }
                    }
                }
            }

            // The weeks between two seasons.
            Card {
                objectName: "OffseasonCard"
                width: parent.width
                height: offseasonColumn.implicitHeight + 2 * Theme.spacingL
                radius: Theme.radiusL
                visible: false
                Column {
                    id: offseasonColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Overline { text: Translations.get("offseason_title") }
                    AppText {
                        objectName: "OffseasonTitle"
                        width: parent.width
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                    }
                    AppText {
                        objectName: "OffseasonText"
                        width: parent.width
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.WordWrap
                    }
                    Row {
                        spacing: Theme.spacingS
                        AppButton { objectName: "RosterButton"; style: "secondary"; width: (offseasonColumn.width - Theme.spacingS) / 2; text: Translations.get("offseason_roster") }
                        AppButton {
                            objectName: "FreeAgentsButton"
                            style: "secondary"
                            width: (offseasonColumn.width - Theme.spacingS) / 2
                            visible: false
                            text: ""
                            AppText {
                                objectName: "FreeAgentsButtonText"
                                anchors.centerIn: parent
                                color: Theme.primary
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                    AppButton { objectName: "AdvanceTimeButton"; width: offseasonColumn.width; text: Translations.get("offseason_advance") }
                    AppButton { objectName: "StartSeasonButton"; style: "quiet"; width: offseasonColumn.width; visible: false; text: Translations.get("offseason_start_spring_training") }
                }
            }

            // Shortcuts.
            Flow {
                width: parent.width
                spacing: Theme.spacingS
                readonly property real tileWidth: (width - 3 * spacing) / 4
                HubTile { objectName: "LineupButton"; width: parent.tileWidth; mark: "LU"; label: Translations.get("hub_lineup"); TutorialCursor { objectName: "LineupCursor" } }
                HubTile { objectName: "MatchupButton"; width: parent.tileWidth; mark: "VS"; label: Translations.get("hub_matchup"); accent: Theme.caution }
                HubTile { objectName: "SeasonButton"; width: parent.tileWidth; mark: "ST"; label: Translations.get("hub_standings"); accent: Theme.success }
                HubTile { objectName: "TrainingButton"; width: parent.tileWidth; mark: "TR"; label: Translations.get("hub_training"); accent: Theme.danger }
                HubTile {
                    objectName: "StadiumButton"
                    width: parent.tileWidth
                    visible: false
                    mark: "BP"
                    accent: Theme.field
                    labelItem.objectName: "StadiumButtonText"
                }
                HubTile { objectName: "TradesButton"; width: parent.tileWidth; mark: "TD"; label: Translations.get("hub_trades"); accent: Theme.accent }
                HubTile { objectName: "MyFranchisePlayerButton"; width: parent.tileWidth; visible: false; mark: "FP"; label: Translations.get("hub_franchise_player") }
                HubTile { objectName: "CollegeButton"; width: parent.tileWidth; visible: false; mark: "U"; label: Translations.get("hub_college") }
                HubTile { objectName: "InternationalButton"; width: parent.tileWidth; visible: false; mark: "IS"; label: Translations.get("hub_international") }
                HubTile { objectName: "ProdigyButton"; width: parent.tileWidth; visible: false; mark: "PR"; label: Translations.get("hub_prodigy") }
                HubTile { objectName: "ChefChallengeButton"; width: parent.tileWidth; visible: false; mark: "CC"; label: Translations.get("hub_chef") }
                HubTile { objectName: "ExpeditionButton"; width: parent.tileWidth; visible: false; mark: "EX"; label: Translations.get("hub_expedition") }
                HubTile { objectName: "BeginnerGuideButton"; width: parent.tileWidth; visible: false; mark: "?"; label: Translations.get("hub_guide") }
                HubTile { objectName: "TrainingChecklistButton"; width: parent.tileWidth; mark: "✓"; accent: Theme.accent; label: Translations.get("hub_checklist") }
            }

            // The next steps of the calendar.
            Card {
                objectName: "NextStepsCard"
                width: parent.width
                height: stepsColumn.implicitHeight + 2 * Theme.spacingL
                clip: true
                Rectangle {
                    objectName: "NextStepsBackgroundOverlay"
                    width: 6
                    height: parent.height
                    color: "#1E63E9"
                }
                Column {
                    id: stepsColumn
                    x: Theme.spacingL + 6
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL - 6
                    spacing: Theme.spacingXs
                    Row {
                        width: parent.width
                        Overline {
                            width: parent.width - dayLine.width
                            text: Translations.get("next_steps_title")
                        }
                        AppText {
                            id: dayLine
                            objectName: "NextStepsCurrentDay"
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.DemiBold
                        }
                    }
                    AppText {
                        objectName: "NextStepsTitle"
                        width: parent.width
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "NextStepsText"
                        width: parent.width
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                        wrapMode: Text.WordWrap
                    }
                }
                Item {
                    id: stepsTap
                    objectName: "NextStepsButton"
                    signal clicked()
                    anchors.fill: parent
                    MouseArea { anchors.fill: parent; onClicked: stepsTap.clicked() }
                }
            }

            Card {
                objectName: "PersonaCard"
                width: parent.width
                height: feedView.implicitHeight
                visible: false
                FeedCardView { id: feedView; objectName: "PersonaView"; width: parent.width }
            }
        }
    }

    BottomView {
        id: bottomBar
        objectName: "BottomView"
        selectedIndex: 0
    }

    // Views of later parts of the game, placed by name and hidden.
    RandomEventPopup { objectName: "RandomEventView" }
    NewPlayerPopup { objectName: "NewPlayerPopup"; visible: false }
    TutorialView { id: tutorial; objectName: "TutorialView"; stepIds: [1, 6]; canAutoInit: false }
    TrainingChecklistDialog { objectName: "TrainingChecklistDialog" }
    Item { objectName: "LiveOpsMessageView"; anchors.fill: parent; visible: false; z: 40 }
    Item { objectName: "UnlockedAchievementContainer"; anchors.top: parent.top; anchors.left: parent.left; anchors.right: parent.right; height: 96; z: 60 }
    Item { objectName: "PopupContainer"; anchors.fill: parent; z: 50 }
    DailyBonusView { objectName: "DailyBonusView" }
    GameBottomSheet {
        objectName: "PersonaBioDialog"
        AppText { objectName: "DialogTitle"; width: parent.width; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
        AppText { objectName: "PersonaBio"; width: parent.width; wrapMode: Text.WordWrap; elide: Text.ElideNone; color: Theme.textSecondary; lineHeight: 1.2 }
    }

    // While a day runs: it swallows every tap, so the season cannot change.
    Rectangle {
        objectName: "LoadingScreen"
        anchors.fill: parent
        color: Theme.scrim
        visible: false
        opacity: 0
        z: 80
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXxl
            height: loadingColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: loadingColumn
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                // A ball that spins while the league plays.
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 56
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "#FFFFFF"
                        border.width: 2
                        border.color: Theme.divider
                        RotationAnimator on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
                        Rectangle { x: 13; y: 6; width: 3; height: 44; radius: 1.5; color: Theme.danger; rotation: -12 }
                        Rectangle { x: 40; y: 6; width: 3; height: 44; radius: 1.5; color: Theme.danger; rotation: 12 }
                    }
                }
                AppText {
                    objectName: "LoadingScreenText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                }
                AppText {
                    objectName: "LoadingProgressText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLabel
                    visible: text.length > 0
                }
                AppButton {
                    objectName: "StopAutoDaysButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: "secondary"
                    visible: false
                    text: Translations.get("hub_auto_days_stop")
                }
            }
        }
    }

    ConfirmPopup {
        objectName: "InterviewPopup"
        z: 90
        title: Translations.get("interview_offer_title")
        hint: Translations.get("interview_offer_hint")
        confirmText: Translations.get("interview_offer_accept")
    }
}

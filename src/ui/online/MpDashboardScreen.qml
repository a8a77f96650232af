import QtQuick
import XB.Ui

// The online hub: the user's online identity, the ranked panel with the
// hub's own games, the modes, the league's news and the rankings.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_dashboard_title")
        ToolbarAction {
            objectName: "HelpButton"
            label: "?"
        }
    }
    Flickable {
        objectName: "DashboardScroll"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: content.height + 2 * Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: content
            objectName: "ActionsLayout"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            // Who the user is online.
            Card {
                id: header
                objectName: "ProfileHeader"
                signal clicked()
                width: parent.width
                height: 112
                MouseArea { anchors.fill: parent; onClicked: header.clicked() }
                TeamLogo {
                    id: teamLogo
                    objectName: "TeamLogo"
                    width: 64; height: 64
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    anchors.left: teamLogo.right
                    anchors.leftMargin: Theme.spacingL
                    anchors.right: rankLogo.left
                    anchors.rightMargin: Theme.spacingS
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    AppText {
                        objectName: "CoachName"
                        width: parent.width
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    Row {
                        // The name goes on from the letter's badge, as a drop capital.
                        spacing: 1
                        Rectangle {
                            objectName: "LeagueLetterBackground"
                            width: 22; height: 22; radius: 6
                            color: ColorUtils.leagueRookieColor
                            AppText {
                                objectName: "LeagueLetter"
                                anchors.centerIn: parent
                                color: Theme.textOnClub(parent.color)
                                font.pixelSize: Theme.fontCaption
                                font.weight: Font.Bold
                            }
                        }
                        AppText {
                            objectName: "LeagueName"
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.textSecondary
                        }
                    }
                    Row {
                        spacing: Theme.spacingM
                        AppText {
                            objectName: "PointsLabel"
                            font.weight: Font.Bold
                            color: Theme.primary
                        }
                        AppText {
                            id: franchiseLabel
                            objectName: "FranchiseLabel"
                            property bool isLink: false
                            // The franchise's own colour, moved as far as it must to read on the card.
                            property color clubColor: "transparent"
                            signal clicked()
                            color: Theme.readableOnCard(clubColor)
                            textFormat: Text.PlainText
                            font.weight: Font.Bold
                            font.underline: isLink
                            MouseArea { anchors.fill: parent; enabled: franchiseLabel.isLink; onClicked: franchiseLabel.clicked() }
                        }
                    }
                }
                MpRankBadge {
                    id: rankLogo
                    objectName: "RankLogo"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    anchors.top: parent.top
                    anchors.topMargin: Theme.spacingM
                }
                Rectangle {
                    id: tagButton
                    objectName: "TagButton"
                    signal clicked()
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingM
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.spacingS
                    width: tagText.implicitWidth + 2 * Theme.spacingM
                    height: 26
                    radius: 13
                    color: Theme.primarySoft
                    MouseArea { anchors.fill: parent; onClicked: tagButton.clicked() }
                    AppText {
                        id: tagText
                        objectName: "TagLabel"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        color: Theme.primary
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.Bold
                        font.letterSpacing: 1
                    }
                }
            }

            // A reward from the leaderboards waits to be claimed.
            MpRewardPanel { width: parent.width }

            // The ranked ladder and the hub's own games.
            Card {
                width: parent.width
                height: ranked.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: ranked
                    x: Theme.spacingL; y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Row {
                        width: parent.width
                        spacing: Theme.spacingM
                        Rectangle {
                            objectName: "RankedLeagueLogo"
                            width: 36; height: 36; radius: 18
                            color: ColorUtils.leagueRookieColor
                            AppText { anchors.centerIn: parent; text: "★"; color: Theme.textOnClub(parent.color); font.weight: Font.Bold }
                        }
                        Column {
                            width: parent.width - 36 - Theme.spacingM
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                text: Translations.get("mp_dashboard_ranked")
                                font.pixelSize: Theme.fontHeadline
                                font.weight: Font.Bold
                            }
                            AppText {
                                objectName: "EnergyLabel"
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontCaption
                            }
                        }
                    }
                    Row {
                        id: eloRanks
                        objectName: "EloRankLabels"
                        property var labels: []
                        width: parent.width
                        spacing: Theme.spacingXs
                        Repeater {
                            model: eloRanks.labels.length
                            Rectangle {
                                required property int index
                                width: (eloRanks.width - 3 * eloRanks.spacing) / 4
                                height: 40
                                radius: 6
                                color: Qt.rgba(ColorUtils.leagueRookieColor.r, ColorUtils.leagueRookieColor.g,
                                               ColorUtils.leagueRookieColor.b, 0.12 + 0.12 * index)
                                AppText {
                                    objectName: "EloRankLabel" + parent.index
                                    anchors.centerIn: parent
                                    width: parent.width - Theme.spacingS
                                    horizontalAlignment: Text.AlignHCenter
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    lineHeight: 0.9
                                    font.pixelSize: Theme.fontCaption
                                    text: eloRanks.labels[parent.index]
                                }
                            }
                        }
                    }
                    AppButton {
                        objectName: "PlayRankedGameButton"
                        width: parent.width
                        text: Translations.get("mp_dashboard_play_ranked")
                    }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingS
                        AppButton {
                            objectName: "FriendlyGameButton"
                            width: (parent.width - Theme.spacingS) / 2
                            style: "secondary"
                            text: Translations.get("mp_dashboard_friendly")
                        }
                        AppButton {
                            objectName: "SaveTeamButton"
                            width: (parent.width - Theme.spacingS) / 2
                            style: "secondary"
                            text: Translations.get("mp_dashboard_save_lineup")
                        }
                    }
                }
            }

            SectionHeader { text: Translations.get("mp_dashboard_modes") }
            Grid {
                id: modes
                width: parent.width
                columns: 2
                spacing: Theme.spacingS
                readonly property real tileWidth: (width - spacing) / 2
                MpModeCard {
                    id: franchiseCard
                    objectName: "FranchiseCard"
                    property color cardColor: Theme.primary
                    property string logo
                    width: modes.tileWidth
                    accent: cardColor
                    glyph: "♜"
                    title: Translations.get("mp_dashboard_franchise")
                    subtitle: Translations.get("mp_dashboard_franchise_hint")
                }
                MpModeCard {
                    objectName: "TournamentCard"
                    visible: false
                    width: modes.tileWidth
                    accent: ColorUtils.leagueGoldColor
                    glyph: "♛"
                    title: Translations.get("mp_dashboard_tournament")
                    titleItem.objectName: "TournamentCardName"
                    subtitleItem.objectName: "TournamentTitle"
                }
                MpModeCard {
                    objectName: "TowerButton"
                    width: modes.tileWidth
                    accent: ColorUtils.leagueEliteColor
                    glyph: "♖"
                    title: Translations.get("mp_dashboard_tower")
                    subtitle: Translations.get("mp_dashboard_tower_hint")
                }
                MpModeCard {
                    objectName: "SagaButton"
                    width: modes.tileWidth
                    accent: ColorUtils.leagueMediumColor
                    glyph: "✦"
                    title: Translations.get("mp_dashboard_saga")
                    subtitle: Translations.get("mp_dashboard_saga_hint")
                }
                MpModeCard {
                    objectName: "RoadCard"
                    visible: false
                    width: modes.tileWidth
                    accent: ColorUtils.leaguePlatiniumColor
                    glyph: "➶"
                    title: Translations.get("mp_dashboard_road")
                    subtitle: Translations.get("mp_dashboard_road_hint")
                }
                MpModeCard {
                    objectName: "LiveEventCard"
                    visible: false
                    width: modes.tileWidth
                    accent: Theme.accent
                    glyph: "★"
                    title: Translations.get("mp_dashboard_live_event")
                    titleItem.objectName: "LiveEventCardName"
                    subtitleItem.objectName: "LiveEventName"
                }
                MpModeCard {
                    objectName: "WeeklyLiveEventButton"
                    visible: false
                    width: modes.tileWidth
                    accent: Theme.warning
                    glyph: "☀"
                    title: Translations.get("mp_dashboard_weekly_event")
                    subtitle: Translations.get("mp_dashboard_weekly_event_hint")
                }
                MpModeCard {
                    objectName: "UltimateTeamCard"
                    visible: false
                    width: modes.tileWidth
                    accent: Theme.danger
                    glyph: "♞"
                    title: Translations.get("mp_dashboard_ultimate_team")
                    subtitle: Translations.get("mp_dashboard_ultimate_team_hint")
                }
                MpModeCard {
                    objectName: "BallparksCard"
                    width: modes.tileWidth
                    accent: Theme.field
                    glyph: "⚾"
                    title: Translations.get("mp_dashboard_ballparks")
                    subtitle: Translations.get("mp_dashboard_ballparks_hint")
                }
                MpModeCard {
                    objectName: "SessionGameButton"
                    width: modes.tileWidth
                    accent: Theme.success
                    glyph: "◎"
                    title: Translations.get("mp_dashboard_session")
                    subtitle: Translations.get("mp_dashboard_session_hint")
                }
            }

            SectionHeader { text: Translations.get("mp_dashboard_league") }
            Grid {
                id: league
                width: parent.width
                columns: 2
                spacing: Theme.spacingS
                readonly property real tileWidth: (width - spacing) / 2
                MpModeCard {
                    objectName: "WorldBestButton"
                    width: league.tileWidth
                    accent: ColorUtils.leagueGoldColor
                    glyph: "♔"
                    title: Translations.get("mp_world_best")
                    subtitle: Translations.get("mp_dashboard_world_hint")
                }
                MpModeCard {
                    objectName: "LeaderboardsButton"
                    width: league.tileWidth
                    accent: Theme.primary
                    glyph: "≡"
                    title: Translations.get("mp_leaderboards_title")
                    subtitle: Translations.get("mp_dashboard_leaderboards_hint")
                }
                MpModeCard {
                    objectName: "InboxButton"
                    width: league.tileWidth
                    accent: Theme.primary
                    glyph: "✉"
                    title: Translations.get("mp_inbox_title")
                    MpUnreadChip { objectName: "InboxUnreadChip" }
                }
                MpModeCard {
                    objectName: "NewsButton"
                    width: league.tileWidth
                    accent: Theme.primary
                    glyph: "❝"
                    title: Translations.get("mp_news_title")
                    MpUnreadChip { objectName: "UnreadNewsChip" }
                }
                MpModeCard {
                    objectName: "HistoryButton"
                    width: league.tileWidth
                    accent: Theme.primary
                    glyph: "♕"
                    title: Translations.get("mp_history_title")
                }
                MpModeCard {
                    objectName: "CalendarButton"
                    width: league.tileWidth
                    accent: Theme.primary
                    glyph: "▦"
                    title: Translations.get("mp_calendar_title")
                }
                MpModeCard {
                    objectName: "FriendsButton"
                    width: league.tileWidth
                    accent: Theme.primary
                    glyph: "☺"
                    title: Translations.get("mp_friends_title")
                }
                MpModeCard {
                    objectName: "AccountButton"
                    width: league.tileWidth
                    accent: Theme.primary
                    glyph: "⚿"
                    title: Translations.get("mp_account_title")
                }
            }
        }
    }

    BottomView {
        id: bottomBar
        objectName: "BottomView"
        selectedIndex: 3
    }

    // A tower contest the user took part in has ended.
    Item {
        objectName: "EventEndPopup"
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 30
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: endColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: endColumn
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "♖"
                    font.pixelSize: 40
                    color: ColorUtils.leagueEliteColor
                }
                AppText {
                    objectName: "EventEndTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "EventEndText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                }
                AppButton {
                    objectName: "CloseEventEndButton"
                    width: parent.width
                    text: Translations.get("mp_profile_close")
                }
            }
        }
    }
    MpProfileCard { objectName: "MpProfilePopup" }
    MpWeeklyLiveEventCard { objectName: "WeeklyLiveEventPopup" }
    MpGameTravelSheet { objectName: "MpGameTravelDialog" }
    MpLoadingLayer {}
}

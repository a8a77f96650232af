import QtQuick
import XB.Ui

// The player card: the club's band with the portrait and name, the one large
// action of this kind of card, rating chips, training stars and defence, the
// season and career statistics and the titles. The corner menu holds the
// roster actions. Its PlayerDetailsScreen class fills and shows every part.
ScreenLayout {
    id: screen

    // A round arrow on the band that browses the free agents.
    component BrowseButton: Rectangle {
        id: browse
        property string glyph
        signal clicked()
        width: 36; height: 36; radius: 18
        color: browseArea.pressed ? Theme.primary : Theme.primarySoft
        AppText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; text: browse.glyph; color: browseArea.pressed ? Theme.textOnPrimary : Theme.primary; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
        MouseArea { id: browseArea; anchors.fill: parent; onClicked: browse.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    // One action of the corner menu.
    component MenuRow: Item {
        id: row
        property string text
        // An action that cannot be undone reads in the warning colour.
        property bool destructive: false
        signal clicked()
        width: parent ? parent.width : 0
        height: Theme.touchTarget
        Rectangle { anchors.fill: parent; radius: Theme.radiusS; color: rowArea.pressed ? Theme.primarySoft : "transparent" }
        AppText {
            anchors.left: parent.left; anchors.leftMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            color: row.destructive ? Theme.danger : Theme.text
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
        AppText {
            anchors.right: parent.right; anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: Theme.textMuted
            font.pixelSize: Theme.fontHeadline
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        MouseArea { id: rowArea; anchors.fill: parent; onClicked: row.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        objectName: "Toolbar"
        title: Translations.get("frame_title_player")
        ToolbarAction { objectName: "InfoButton"; label: "i" }
        ToolbarAction { objectName: "MenuButton"; label: "•••" }
        ToolbarAction { objectName: "AdvancedStatsButton"; label: Translations.get("player_card_advanced") }
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXl
        bottomMargin: tutorial.coveredHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            objectName: "Content"
            width: scroller.width
            spacing: Theme.spacingL

            Item {
                id: band
                width: parent.width
                height: 150
                TeamHeaderOrion { objectName: "TeamHeaderOrion"; anchors.fill: parent }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.35) }
                    }
                }
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 104
                    anchors.right: portrait.left
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        id: playerName
                        objectName: "PlayerName"
                        width: parent.width
                        color: "white"
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    AppText {
                        objectName: "PlayerPositionTitle"
                        width: parent.width
                        color: Qt.rgba(1, 1, 1, 0.85)
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.DemiBold
                    }
                }
                // The portrait, or the player's initial while he has none.
                Rectangle {
                    id: portrait
                    objectName: "AvatarButton"
                    signal clicked()
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    width: 84; height: 84; radius: 42
                    color: Qt.rgba(1, 1, 1, 0.16)
                    border.width: 2
                    border.color: Qt.rgba(1, 1, 1, 0.7)
                    AppText {
                        anchors.centerIn: parent
                        visible: !avatar.visible
                        text: playerName.text.length > 0 ? playerName.text.charAt(0) : ""
                        color: "white"
                        font.pixelSize: 34
                        font.weight: Font.ExtraBold
                    }
                    AvatarView { id: avatar; objectName: "AvatarView"; anchors.fill: parent; anchors.margins: 4 }
                    MouseArea { anchors.fill: parent; onClicked: portrait.clicked() }
                    PlaySound { soundToPlay: FxManager.CLICK }
                }
            }

            PlayerCard {
                objectName: "PlayerCard"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: implicitHeight
            }

            // Age and hand, then the one large action of this card.
            Item {
                width: parent.width
                height: 36
                BrowseButton {
                    objectName: "FreeAgentPreviousButton"
                    glyph: "‹"
                    visible: false
                    anchors.left: parent.left; anchors.leftMargin: Theme.spacingL
                }
                BrowseButton {
                    objectName: "FreeAgentNextButton"
                    glyph: "›"
                    visible: false
                    anchors.right: parent.right; anchors.rightMargin: Theme.spacingL
                }
            Row {
                anchors.centerIn: parent
                spacing: Theme.spacingS
                Repeater {
                    model: ["PlayerAgeText", "PlayerHandText"]
                    Rectangle {
                        required property string modelData
                        width: fact.implicitWidth + 2 * Theme.spacingM
                        height: 28
                        radius: 14
                        color: Theme.card
                        border.width: 1
                        border.color: Theme.divider
                        AppText {
                            id: fact
                            objectName: parent.modelData
                            anchors.centerIn: parent
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
            }
            Column {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingS
                AppButton { objectName: "ExtensionButton"; width: parent.width; visible: false; text: Translations.get("player_card_extension") }
                AppButton {
                    objectName: "TrainingBigButton"; width: parent.width; visible: false; text: Translations.get("player_card_training")
                    TutorialCursor { objectName: "TrainingCursor" }
                }
                AppButton { objectName: "FreeAgentButton"; width: parent.width; visible: false; text: Translations.get("player_card_offer") }
                AppButton { objectName: "TradeButton"; width: parent.width; visible: false; text: Translations.get("player_card_trade") }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: ratings.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: ratings
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("player_card_ratings") }
                    Grid {
                        id: chipGrid
                        objectName: "StatsChips"
                        width: parent.width
                        columns: 2
                        spacing: Theme.spacingS
                        Repeater {
                            model: 4
                            StatsChip {
                                required property int index
                                objectName: "StatsChip" + index
                                width: (chipGrid.width - chipGrid.spacing) / 2
                            }
                        }
                    }
                    Item {
                        width: parent.width
                        height: 32
                        Row {
                            objectName: "TrainingStars"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Repeater {
                                model: 5
                                AppText {
                                    required property int index
                                    objectName: "TrainingStar" + index
                                    text: "★"
                                    color: Theme.accent
                                    font.pixelSize: 22
                                }
                            }
                            AppText {
                                objectName: "EpicTrainingStar"
                                visible: false
                                text: "★"
                                color: Theme.danger
                                font.pixelSize: 22
                            }
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spacingS
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Translations.get("player_card_defense")
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontLabel
                                font.weight: Font.DemiBold
                            }
                            AppText {
                                objectName: "DefenseRating"
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.ExtraBold
                            }
                        }
                    }
                }
            }

            Card {
                objectName: "StatsCard"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: visible ? statsLayout.implicitHeight + 2 * Theme.spacingL : 0
                Column {
                    id: statsLayout
                    objectName: "StatsLayout"
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingL
                    BatterStatsCard { objectName: "BatterStatsCard"; width: parent.width }
                    PitcherStatsCard { objectName: "PitcherStatsCard"; width: parent.width; visible: false }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingM
                        AppButton {
                            objectName: "StatsHistoryButton"
                            width: (parent.width - 2 * parent.spacing) / 3
                            style: "secondary"
                            text: Translations.get("player_card_history")
                        }
                        AppButton {
                            objectName: "StatsChartsButton"
                            width: (parent.width - 2 * parent.spacing) / 3
                            style: "secondary"
                            text: Translations.get("player_card_charts")
                        }
                        AppButton {
                            objectName: "RankingsButton"
                            width: (parent.width - 2 * parent.spacing) / 3
                            style: "secondary"
                            text: Translations.get("player_card_rankings")
                        }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                objectName: "AwardsTitle"
                height: awards.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: awards
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("player_card_titles") }
                    Flow {
                        objectName: "AwardsContainer"
                        property Component chipTemplate: Component {
                            Rectangle {
                                id: chip
                                property string text
                                property color chipColor: Theme.primary
                                property bool isLegendary: false
                                signal clicked()
                                width: chipText.implicitWidth + 2 * Theme.spacingM
                                height: 30
                                radius: 15
                                color: isLegendary ? Theme.accent : (Theme.dark ? Qt.lighter(chipColor, 1.4) : chipColor)
                                AppText {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: chip.text
                                    color: "white"
                                    font.pixelSize: Theme.fontLabel
                                    font.weight: Font.Bold
                                }
                                MouseArea { anchors.fill: parent; onClicked: chip.clicked() }
                            }
                        }
                        width: parent.width
                        spacing: Theme.spacingS
                    }
                }
            }
        }
    }

    CornerMenu {
        objectName: "Menu"
        // Over the toolbar, dropping from its menu button.
        z: 100
        MenuRow { objectName: "SendMinorTeamButton"; text: Translations.get("player_card_send_minor") }
        MenuRow { objectName: "RemoveMinorTeamButton"; text: Translations.get("player_card_recall_minor") }
        MenuRow { objectName: "TrainingButton"; text: Translations.get("player_card_training") }
        MenuRow { objectName: "SkillsTreeButton"; text: Translations.get("player_card_skills_tree") }
        MenuRow {
            objectName: "FavoritePlayerButton"
            text: favoriteLabel.text
            // The card rewrites the label once the player is the favourite.
            AppText { id: favoriteLabel; objectName: "FavoritePlayerButtonText"; visible: false; text: Translations.get("favorite_player_make") }
        }
        MenuRow { objectName: "ChangePositionButton"; text: Translations.get("player_card_change_position") }
        MenuRow { objectName: "ConvertToRelieverButton" }
        MenuRow { objectName: "CloserRoleButton" }
        MenuRow { objectName: "IndividualStrategyButton"; text: Translations.get("player_card_strategy") }
        MenuRow { objectName: "TradeBlockButton" }
        MenuRow { objectName: "TradeAroundButton"; text: Translations.get("player_card_trade_around") }
        MenuRow { objectName: "AddToWatchlistButton" }
        MenuRow { objectName: "RenameButton"; text: Translations.get("player_card_rename") }
        MenuRow { objectName: "RetireButton"; destructive: true; text: Translations.get("player_card_release") }
    }

    GameBottomSheet {
        objectName: "RetirePlayerDialog"
        title: Translations.get("release_player_title")
        AppText {
            objectName: "RetirePlayerHint"
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
        }
        AppButton { objectName: "RetireValidateButton"; width: parent.width; text: Translations.get("release_player_confirm") }
        AppButton { objectName: "CloseDialogsButton"; width: parent.width; style: "quiet"; text: Translations.get("player_card_cancel") }
    }

    PlayerRenameDialog { objectName: "PlayerRenameDialog" }
    PlayerInfoDialog { objectName: "PlayerInfoDialog" }
    ChangePositionDialog { objectName: "ChangePositionDialog" }
    PlayerAdvancedStatsDialog { objectName: "PlayerAdvancedStatsDialog" }
    TraitsDialog { objectName: "TraitsDialog" }

    // Asks before the player becomes the club's favourite.
    GamePopup {
        objectName: "FavoritePlayerDialog"
        title: Translations.get("favorite_player_dialog_title")
        AppText {
            objectName: "FavoritePlayerHint"
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
        }
        AppButton { objectName: "BecomeFavoritePlayerButton"; width: parent.width; text: Translations.get("favorite_player_confirm") }
        AppButton { objectName: "CloseFavoritePlayerButton"; width: parent.width; style: "quiet"; text: Translations.get("player_card_cancel") }
    }

    // The portrait in large, with the way to the avatar creator.
    GamePopup {
        objectName: "AvatarDetailsDialog"
        title: playerName.text
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 184; height: 184; radius: 92
            color: Theme.primarySoft
            border.width: 3
            border.color: Theme.primary
            AppText {
                anchors.centerIn: parent
                visible: !detailsAvatar.visible
                text: playerName.text.length > 0 ? playerName.text.charAt(0) : ""
                color: Theme.primary
                font.pixelSize: 72
                font.weight: Font.ExtraBold
            }
            AvatarView { id: detailsAvatar; objectName: "DetailsAvatarView"; anchors.fill: parent; anchors.margins: 8 }
        }
        AppButton { objectName: "AvatarEditButton"; width: parent.width; text: Translations.get("player_card_edit_avatar") }
        AppButton { objectName: "CloseAvatarButton"; width: parent.width; style: "quiet"; text: Translations.get("close") }
    }

    GenericStringPickerPopup { objectName: "IndividualStrategyPicker" }
    GenericStringPickerPopup { objectName: "TradeFinderPopup" }
    // Started by the screen once it knows whose card this is.
    TutorialView { id: tutorial; objectName: "TutorialView"; stepIds: [3]; canAutoInit: false }
}

import QtQuick
import XB.Ui

// The user's guild: its header and actions, a menu of six pages (members,
// finance, park, home games, away games, history) and the sheets of the
// admin's and the managers' actions.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_road_guild_title")
        ToolbarAction { objectName: "KarmaButton"; label: "✹" }
        ToolbarAction { objectName: "HelpButton"; label: "?" }
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Card {
                width: parent.width
                height: headerColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: headerColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    Item {
                        width: parent.width
                        height: 72
                        TeamLogo {
                            id: guildLogo
                            objectName: "GuildLogo"
                            width: 72; height: 72
                        }
                        Column {
                            anchors.left: guildLogo.right
                            anchors.leftMargin: Theme.spacingL
                            anchors.right: levelBadge.left
                            anchors.rightMargin: Theme.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            AppText {
                                objectName: "GuildName"
                                width: parent.width
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.Bold
                            }
                            AppText {
                                objectName: "GuildPoints"
                                color: Theme.primary
                                font.weight: Font.DemiBold
                            }
                            Rectangle {
                                id: tagChip
                                objectName: "GuildTag"
                                property alias text: tagText.text
                                signal clicked()
                                width: tagText.implicitWidth + 2 * Theme.spacingM
                                height: 26
                                radius: 13
                                color: Theme.primarySoft
                                AppText {
                                    id: tagText
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.fontCaption
                                    font.weight: Font.Bold
                                    font.letterSpacing: 1
                                    color: Theme.primary
                                }
                                MouseArea { anchors.fill: parent; onClicked: tagChip.clicked() }
                            }
                        }
                        Rectangle {
                            id: levelBadge
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 56; height: 56; radius: 28
                            color: Theme.accent
                            Column {
                                anchors.centerIn: parent
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: Translations.get("mp_road_guild_level_short")
                                    color: "#FFFFFF"
                                    font.pixelSize: Theme.fontOverline
                                    font.weight: Font.Bold
                                }
                                AppText {
                                    objectName: "GuildLevel"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    color: "#FFFFFF"
                                    font.pixelSize: Theme.fontHeadline
                                    font.weight: Font.Bold
                                }
                            }
                        }
                    }
                    // The admin's actions two by two; a member sees only the way out, full width.
                    Flow {
                        id: actions
                        readonly property real half: (width - spacing) / 2
                        width: parent.width
                        spacing: Theme.spacingS
                        AppButton { objectName: "EditButton"; width: actions.half; style: "secondary"; text: Translations.get("mp_road_guild_edit") }
                        AppButton { objectName: "SubmissionsButton"; width: actions.half; style: "secondary" }
                        AppButton { id: kick; objectName: "KickButton"; width: actions.half; style: "secondary"; text: Translations.get("mp_road_guild_kick") }
                        AppButton { objectName: "LeaveButton"; width: kick.visible ? actions.half : actions.width; style: "quiet"; text: Translations.get("mp_road_guild_leave") }
                    }
                }
            }

            // The menu: the shown page's entry at full strength.
            Flickable {
                id: menuFlick
                width: parent.width
                height: 40
                contentWidth: menu.width
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: menu
                    spacing: Theme.spacingS
                    Repeater {
                        model: ["mp_road_guild_menu_members", "mp_road_guild_menu_finance", "mp_road_guild_menu_park",
                                "mp_road_guild_menu_home", "mp_road_guild_menu_away", "mp_road_guild_menu_history"]
                        Rectangle {
                            id: entry
                            required property int index
                            required property string modelData
                            property bool selected: index === 0
                            objectName: "MenuItem" + index
                            signal clicked()
                            width: entryLabel.implicitWidth + 2 * Theme.spacingL
                            height: 40
                            radius: 20
                            color: selected ? Theme.primary : Theme.card
                            // The shown page's entry scrolls to the middle of the menu.
                            onSelectedChanged: if (selected) menuFlick.contentX = Math.max(0, Math.min(x - (menuFlick.width - width) / 2, menuFlick.contentWidth - menuFlick.width))
                            AppText {
                                id: entryLabel
                                anchors.centerIn: parent
                                text: Translations.get(entry.modelData)
                                color: entry.selected ? Theme.textOnPrimary : Theme.textSecondary
                                font.pixelSize: Theme.fontLabel
                                font.weight: Font.Bold
                            }
                            MouseArea { anchors.fill: parent; onClicked: entry.clicked() }
                        }
                    }
                }
            }

            // Members.
            Column {
                objectName: "Page0"
                width: parent.width
                spacing: Theme.spacingS
                SectionHeader { objectName: "UsersTitle"; width: parent.width }
                Repeater {
                    objectName: "UsersList"
                    model: []
                    Card {
                        id: member
                        required property int index
                        required property var modelData
                        objectName: "MpGuildUserCell_" + index
                        signal clicked()
                        width: parent.width
                        height: 72
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (screen.controller) screen.controller.AddRoleToUser(member.index)
                        }
                        TeamLogo {
                            id: memberLogo
                            width: 44; height: 44
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.spacingM
                            anchors.verticalCenter: parent.verticalCenter
                            logo: member.modelData.logo
                            teamColor: member.modelData.teamColor
                        }
                        Column {
                            anchors.left: memberLogo.right
                            anchors.leftMargin: Theme.spacingM
                            anchors.right: memberPoints.left
                            anchors.rightMargin: Theme.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            AppText {
                                objectName: "TeamNameLabel"
                                width: parent.width
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.weight: Font.Bold
                                color: member.modelData.nameColor
                                text: member.modelData.name
                            }
                            Row {
                                spacing: Theme.spacingXs
                                AppText {
                                    objectName: "PlayerLevelLabel"
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontCaption
                                    text: member.modelData.level
                                }
                                AppText {
                                    objectName: "KingIcon"
                                    visible: member.modelData.hasTitle
                                    text: "♛"
                                    color: ColorUtils.leagueGoldColor
                                }
                            }
                        }
                        AppText {
                            id: memberPoints
                            objectName: "RankingValue"
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spacingL
                            anchors.verticalCenter: parent.verticalCenter
                            font.weight: Font.Bold
                            color: Theme.primary
                            text: member.modelData.score
                        }
                    }
                }
            }

            // Finance.
            Column {
                objectName: "Page1"
                width: parent.width
                spacing: Theme.spacingS
                visible: false
                MpGuildStat { width: parent.width; caption: Translations.get("mp_road_guild_bank"); valueName: "BankMoneyLabel"; valueColor: Theme.accent }
                Repeater {
                    model: [
                        { caption: "mp_road_guild_park", value: "ParkMoneyLabel" },
                        { caption: "mp_road_guild_home", value: "HomeMoneyLabel" },
                        { caption: "mp_road_guild_away", value: "AwayMoneyLabel" }
                    ]
                    MpGuildStat {
                        required property var modelData
                        width: parent ? parent.width : 0
                        caption: Translations.get(modelData.caption)
                        valueName: modelData.value
                    }
                }
                Column {
                    objectName: "GiveMoneyButtons"
                    width: parent.width
                    spacing: Theme.spacingS
                    Repeater {
                        model: ["mp_road_guild_give_park", "mp_road_guild_give_home", "mp_road_guild_give_away"]
                        AppButton {
                            required property int index
                            required property string modelData
                            objectName: "GiveMoneyButton" + index
                            width: parent ? parent.width : 0
                            style: "secondary"
                            text: Translations.get(modelData)
                        }
                    }
                }
            }

            // Park.
            Column {
                objectName: "Page2"
                width: parent.width
                spacing: Theme.spacingS
                visible: false
                Row {
                    width: parent.width
                    spacing: Theme.spacingS
                    MpGuildStat { width: (parent.width - Theme.spacingS) / 2; caption: Translations.get("mp_road_guild_park"); valueName: "ParkPageMoneyLabel" }
                    MpGuildStat {
                        id: parkLevel
                        objectName: "ParkLevelButton"
                        signal clicked()
                        width: (parent.width - Theme.spacingS) / 2
                        caption: Translations.get("mp_road_guild_park_level")
                        valueName: "ParkLevelLabel"
                        valueColor: Theme.primary
                        MouseArea { anchors.fill: parent; onClicked: parkLevel.clicked() }
                    }
                }
                Card {
                    width: parent.width
                    height: limits.implicitHeight + 2 * Theme.spacingL
                    AppText {
                        id: limits
                        objectName: "ParkLimitsLabel"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: Theme.spacingL
                        wrapMode: Text.WordWrap
                        lineHeight: 1.3
                    }
                }
                AppButton { objectName: "UpgradeButton"; width: parent.width; text: Translations.get("mp_road_guild_park_upgrade") }
            }

            // Home games.
            Column {
                objectName: "Page3"
                width: parent.width
                spacing: Theme.spacingS
                visible: false
                MpGuildStat { width: parent.width; caption: Translations.get("mp_road_guild_home"); valueName: "HomePageMoneyLabel" }
                Row {
                    width: parent.width
                    spacing: Theme.spacingS
                    MpGuildStat { width: (parent.width - Theme.spacingS) / 2; caption: Translations.get("mp_road_guild_item_shield"); valueName: "ShieldsLabel" }
                    MpGuildStat { width: (parent.width - Theme.spacingS) / 2; caption: Translations.get("mp_road_guild_item_home_protection"); valueName: "HomeProtectionsLabel" }
                }
                AppButton { objectName: "BuyItemButton0"; width: parent.width; style: "secondary"; text: Translations.get("mp_road_guild_buy_shield") }
                AppButton { objectName: "BuyItemButton1"; width: parent.width; style: "secondary"; text: Translations.get("mp_road_guild_buy_home_protection") }
            }

            // Away games.
            Column {
                objectName: "Page4"
                width: parent.width
                spacing: Theme.spacingS
                visible: false
                MpGuildStat { width: parent.width; caption: Translations.get("mp_road_guild_away"); valueName: "AwayPageMoneyLabel" }
                MpGuildStat { width: parent.width; caption: Translations.get("mp_road_guild_item_win_bonus"); valueName: "WinBonusLabel" }
                AppButton { objectName: "BuyItemButton2"; width: parent.width; style: "secondary"; text: Translations.get("mp_road_guild_buy_win_bonus") }
                AppButton { objectName: "BuyItemButton3"; width: parent.width; style: "secondary"; text: Translations.get("mp_road_guild_buy_karma_bomb") }
            }

            // History: the latest lines, then the way to all of them.
            Column {
                objectName: "Page5"
                width: parent.width
                spacing: Theme.spacingS
                visible: false
                Repeater {
                    objectName: "HistoryList"
                    model: []
                    MpGuildHistoryRow {
                        required property int index
                        required property var modelData
                        objectName: "MpGuildHistoryCell_" + index
                        width: parent.width
                        entry: modelData
                    }
                }
                AppButton {
                    objectName: "LoadMoreHistoryButton"
                    width: parent.width
                    style: "quiet"
                    text: Translations.get("mp_road_guild_history_more")
                    onClicked: if (screen.controller) screen.controller.OnLoadMoreHistoryClick()
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "KickSheet"
        title: Translations.get("mp_road_guild_kick")
        AppText { objectName: "KickHint"; width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText; color: Theme.textSecondary }
        AppButton { objectName: "ValidateKickButton"; width: parent.width; text: Translations.get("mp_road_guild_kick_validate") }
    }
    GameBottomSheet {
        objectName: "LeaveSheet"
        title: Translations.get("mp_road_guild_leave")
        AppText { objectName: "LeaveHint"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary }
        AppButton { objectName: "ValidateLeaveButton"; width: parent.width; text: Translations.get("mp_road_guild_leave_validate") }
    }
    GameBottomSheet {
        objectName: "LevelSheet"
        title: Translations.get("mp_road_guild_park_level")
        AppText { objectName: "LevelSheetLevel"; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontDisplay; font.weight: Font.Bold; color: Theme.accent }
        AppText { objectName: "LevelSheetPrice"; width: parent.width; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter; color: Theme.textSecondary }
        AppButton { objectName: "LevelSheetNextButton"; width: parent.width; text: Translations.get("mp_road_guild_park_upgrade") }
    }
    GameBottomSheet {
        id: moneySheet
        objectName: "GiveMoneySheet"
        property var steps: [-5000, -1000, -100, 100, 1000, 5000]
        AppText { objectName: "GiveMoneyTitle"; width: parent.width; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
        Row {
            spacing: Theme.spacingS
            AppText { text: Translations.get("mp_road_guild_bank"); color: Theme.textSecondary }
            AppText { objectName: "GiveMoneyBank"; font.weight: Font.Bold; color: Theme.accent }
        }
        AppText {
            id: amount
            objectName: "GiveMoneyAmount"
            property int value: 0
            property real shown: value
            Behavior on shown { NumberAnimation { id: counting; duration: 250 } }
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.Bold
            color: Theme.primary
            text: counting.running ? Math.floor(shown + Math.random() * 9) : value
        }
        Grid {
            width: parent.width
            columns: 3
            spacing: Theme.spacingS
            Repeater {
                model: moneySheet.steps
                AppButton {
                    required property int index
                    required property int modelData
                    objectName: "GiveMoneyStep" + index
                    width: parent ? (parent.width - 2 * Theme.spacingS) / 3 : 0
                    style: "secondary"
                    text: (modelData > 0 ? "+" : "−") + Math.abs(modelData).toLocaleString(Qt.locale("en_US"), "f", 0)
                }
            }
        }
        AppButton { objectName: "GiveMoneyValidateButton"; width: parent.width; text: Translations.get("mp_road_guild_finance_give") }
    }
    ConfirmPopup {
        objectName: "BuyItemPopup"
        property var itemNames: ["mp_road_guild_item_shield", "mp_road_guild_item_home_protection",
                                 "mp_road_guild_item_win_bonus", "mp_road_guild_item_karma_bomb"]
    }
    GenericStringPickerPopup { objectName: "Picker" }
    MpLoadingLayer {}
}

import QtQuick
import XB.Ui

// The road trip: this week's trip and its town, the mode's lines with the
// play button or the travel countdown, the gems, the user's franchise and
// guild, and the other franchises' standings.
MpModeScreenLayout {
    id: screen
    property QtObject controller
    title: Translations.get("mp_road_title")
    toolbarActions: [
        ToolbarAction { objectName: "TiersButton"; label: "★" },
        ToolbarAction { objectName: "KarmaButton"; label: "✹" }
    ]

    // The trip and its town.
    Card {
        width: parent.width
        height: 196
        clip: true
        TeamBackground {
            objectName: "TripPicture"
            anchors.fill: parent
        }
        Rectangle {
            id: tripShade
            objectName: "TripGradient"
            property color tint: Theme.header
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.85; color: Qt.darker(tripShade.tint, 1.6) }
            }
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingL
            spacing: 2
            AppText {
                objectName: "TripTitle"
                width: parent.width
                color: "#FFFFFF"
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            AppText {
                objectName: "TripDescription"
                width: parent.width
                color: "#FFFFFF"
                opacity: 0.9
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontLabel
            }
            AppText {
                objectName: "TownOwnerLabel"
                width: parent.width
                // Gold, as far from the shade under it as it takes to read.
                color: ColorUtils.ReadableOn(ColorUtils.leagueGoldColor, Qt.darker(tripShade.tint, 1.6))
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
            }
        }
    }
    // The mode's lines, and the travel countdown in place of the play
    // button while the bus is on the road.
    MpModeStatusCard { objectName: "StatusCard" }
    Card {
        objectName: "NextGameLayout"
        width: parent.width
        height: Theme.buttonHeight
        visible: false
        color: Theme.primarySoft
        AppText {
            objectName: "NextGameLabel"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.weight: Font.Bold
            color: Theme.primary
        }
    }

    // The gems, and the fast travel they buy.
    Card {
        id: gems
        objectName: "GemsButton"
        signal clicked()
        width: parent.width
        height: 56
        MouseArea { anchors.fill: parent; onClicked: gems.clicked() }
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.get("mp_road_gems_balance")
            font.weight: Font.DemiBold
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            AppText { text: "◆"; color: Theme.primary }
            AppText { objectName: "GemsLabel"; textFormat: Text.PlainText; font.weight: Font.Bold }
        }
    }

    // The user's franchise.
    Card {
        id: franchiseHeader
        objectName: "FranchiseHeader"
        signal clicked()
        width: parent.width
        height: 72
        MouseArea { anchors.fill: parent; onClicked: franchiseHeader.clicked() }
        TeamLogo {
            id: franchiseLogo
            objectName: "FranchiseLogo"
            width: 48; height: 48
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.left: franchiseLogo.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                objectName: "FranchiseName"
                property color clubColor: "transparent"
                width: parent.width
                color: Theme.readableOnCard(clubColor)
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            AppText { objectName: "FranchisePointsLabel"; width: parent.width; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
        }
    }

    // The user's guild, or the way to one.
    Card {
        id: guildArea
        objectName: "GuildArea"
        signal clicked()
        width: parent.width
        height: 80
        MouseArea { anchors.fill: parent; onClicked: guildArea.clicked() }
        TeamLogo {
            id: guildLogo
            objectName: "GuildLogo"
            width: 52; height: 52
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.left: guildLogo.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "GuildName"
                width: parent.width
                visible: false
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            AppText { objectName: "GuildPoints"; visible: false; color: Theme.primary; font.weight: Font.DemiBold }
            AppButton {
                objectName: "NoGuildButton"
                style: "secondary"
                text: Translations.get("mp_road_guild_create_or_join")
            }
        }
    }

    AppButton {
        objectName: "DiscordButton"
        width: parent.width
        style: "quiet"
        text: Translations.get("mp_road_community_chat")
    }

    SectionHeader { width: parent.width; text: Translations.get("mp_road_franchises") }
    Repeater {
        objectName: "FranchiseList"
        model: []
        Card {
            id: franchiseCell
            required property int index
            required property var modelData
            objectName: "FranchiseCell_" + index
            signal clicked()
            width: parent ? parent.width : 0
            height: 64
            MouseArea {
                anchors.fill: parent
                onClicked: if (screen.controller) screen.controller.OnFranchiseClick(franchiseCell.modelData.id)
            }
            TeamLogo {
                id: cellLogo
                width: 40; height: 40
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                logo: franchiseCell.modelData.logo
                teamColor: franchiseCell.modelData.color
                initials: TeamVisuals.initialsOf(franchiseCell.modelData.name)
            }
            AppText {
                anchors.left: cellLogo.right
                anchors.leftMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                font.weight: Font.Bold
                color: Theme.readableOnCard(franchiseCell.modelData.color)
                text: franchiseCell.modelData.name
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                AppText { objectName: "FranchiseRanking"; anchors.right: parent.right; font.weight: Font.Bold; text: franchiseCell.modelData.ranking }
                AppText { objectName: "FranchisePoints"; anchors.right: parent.right; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption; text: franchiseCell.modelData.points }
            }
        }
    }

    overlays: [
        // Create or join, for a user without a guild.
        Item {
            objectName: "GuildOptionsPanel"
            anchors.fill: parent
            visible: false
            opacity: 0
            z: 90
            Scrim { visible: true; opacity: 1 }
            MouseArea { anchors.fill: parent }
            Card {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingXl
                height: options.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.radiusL
                Column {
                    id: options
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXl
                    spacing: Theme.spacingM
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        text: Translations.get("mp_road_guild_options_title")
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                        text: Translations.get("mp_road_guild_options_hint")
                    }
                    AppButton { objectName: "CreateGuildButton"; width: parent.width; text: Translations.get("mp_road_guild_create") }
                    AppButton { objectName: "JoinGuildButton"; width: parent.width; style: "secondary"; text: Translations.get("mp_road_guild_join") }
                    AppButton { objectName: "BrowseGuildsButton"; width: parent.width; style: "secondary"; text: Translations.get("mp_road_guild_browse") }
                    AppButton { objectName: "CloseOptionsButton"; width: parent.width; style: "quiet"; text: Translations.get("mp_road_close") }
                }
            }
        },
        GameBottomSheet {
            objectName: "JoinSheet"
            title: Translations.get("mp_road_guild_join")
            AppTextField {
                objectName: "JoinTagField"
                width: parent.width
                placeholderText: Translations.get("mp_road_guild_tag_hint")
            }
            AppButton { objectName: "ValidateJoinButton"; width: parent.width; text: Translations.get("mp_road_guild_join") }
        },
        GameBottomSheet {
            objectName: "GemsSheet"
            title: Translations.get("mp_road_gems_title")
            AppText { objectName: "GemsHint"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary }
            AppButton { objectName: "ValidateGemsButton"; width: parent.width; text: Translations.get("mp_road_gems_validate") }
        },
        MpRoadPickGuildSheet { objectName: "PickGuildSheet" },
        // What the last game brought, found on coming back from its score.
        Item {
            id: result
            objectName: "ResultLayout"
            signal clicked()
            anchors.fill: parent
            visible: false
            z: 80
            Scrim { visible: true; opacity: 1 }
            MouseArea { anchors.fill: parent; onClicked: result.clicked() }
            Card {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingXxl
                height: resultColumn.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.radiusL
                Column {
                    id: resultColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXl
                    spacing: Theme.spacingS
                    AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold; text: Translations.get("mp_road_result_title") }
                    SectionHeader { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Translations.get("mp_road_result_points") }
                    AppText { objectName: "ResultPointsLabel"; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontDisplay; font.weight: Font.Bold; color: Theme.primary }
                    SectionHeader { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Translations.get("mp_road_result_money") }
                    AppText { objectName: "ResultMoneyLabel"; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontDisplay; font.weight: Font.Bold; color: Theme.accent }
                    AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; text: Translations.get("mp_road_result_tap") }
                }
            }
        }
    ]
}

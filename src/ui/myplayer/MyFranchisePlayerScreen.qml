import QtQuick
import XB.Ui

// The franchise player's hub: who he is and what he has, his ratings to
// raise, his season, what the club thinks of him, and the career's doors.
ScreenLayout {
    id: screen
    property Component stringPickerTemplate: Component { GenericStringPickerPopup {} }

    // A rating: a ring filled to the rating, the value inside, the item's
    // bonus and the rating's name below. Tapping it offers an upgrade.
    component RatingSlot: Item {
        id: slot
        required property int index
        objectName: "UpgradeStatButton" + index
        signal clicked()
        width: parent ? parent.width / 5 : 0
        height: 96
        Item {
            id: ring
            objectName: "RatingCircle" + slot.index
            property real fillAmount: 0
            property color color: Theme.primary
            property color track: Theme.divider
            anchors.horizontalCenter: parent.horizontalCenter
            width: 62; height: 62
            onFillAmountChanged: canvas.requestPaint()
            onColorChanged: canvas.requestPaint()
            onTrackChanged: canvas.requestPaint()
            Canvas {
                id: canvas
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const radius = width / 2 - 4
                    ctx.lineWidth = 6
                    ctx.lineCap = "round"
                    ctx.strokeStyle = ring.track
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
                    ctx.stroke()
                    if (ring.fillAmount <= 0) return
                    ctx.strokeStyle = ring.color
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, radius, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(1, ring.fillAmount))
                    ctx.stroke()
                }
            }
            AppText {
                objectName: "RatingValue" + slot.index
                anchors.centerIn: parent
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.ExtraBold
            }
        }
        AppText {
            objectName: "BonusLabel" + slot.index
            anchors.right: ring.right
            anchors.top: ring.top
            anchors.rightMargin: -6
            font.pixelSize: Theme.fontCaption
            font.weight: Font.ExtraBold
            color: Theme.success
        }
        AppText {
            objectName: "RatingLabel" + slot.index
            anchors.top: ring.bottom
            anchors.topMargin: Theme.spacingXs
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: slot.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    // A season number over its caption.
    component StatCell: Column {
        property alias valueName: value.objectName
        property alias captionName: caption.objectName
        property alias caption: caption.text
        width: parent.width / 5
        spacing: 2
        AppText { id: value; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
        AppText { id: caption; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontOverline; font.weight: Font.Bold; color: Theme.textMuted }
    }

    // An approval score; a tap explains it.
    component ScoreTile: Rectangle {
        id: tile
        property alias valueName: value.objectName
        property string caption
        property color tint: Theme.primary
        signal clicked()
        width: (parent.width - 3 * Theme.spacingS) / 4
        height: 72
        radius: Theme.radiusS
        color: area.pressed ? Theme.primarySoft : Theme.cardRaised
        Column {
            anchors.centerIn: parent
            width: parent.width - Theme.spacingS
            spacing: 2
            AppText { id: value; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontHeadline; font.weight: Font.ExtraBold; color: tile.tint }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: tile.caption; font.pixelSize: Theme.fontCaption; color: Theme.textSecondary }
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: tile.clicked() }
    }

    // A door of the career.
    component ActionTile: Rectangle {
        id: action
        property string label
        property string glyph
        property alias labelName: actionLabel.objectName
        signal clicked()
        width: (parent.width - Theme.spacingS) / 2
        height: 52
        radius: Theme.radiusS
        color: actionArea.pressed ? Theme.primarySoft : Theme.cardRaised
        Rectangle {
            id: glyphBubble
            x: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: 30; height: 30; radius: 15
            color: Theme.primarySoft
            AppText { anchors.centerIn: parent; text: action.glyph; color: Theme.primary; font.weight: Font.ExtraBold; font.pixelSize: Theme.fontLabel }
        }
        AppText {
            id: actionLabel
            anchors.left: glyphBubble.right
            anchors.leftMargin: Theme.spacingS
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            text: action.label
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
        MouseArea { id: actionArea; anchors.fill: parent; onClicked: action.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    // A contract answer the user can tap.
    component Offer: Rectangle {
        id: offer
        property alias textName: offerText.objectName
        property color tint: Theme.primary
        signal clicked()
        width: parent.width
        height: offerText.implicitHeight + 2 * Theme.spacingL
        radius: Theme.radiusS
        color: offerArea.pressed ? Qt.darker(tint, 1.15) : tint
        AppText { id: offerText; anchors.centerIn: parent; width: parent.width - 2 * Theme.spacingL; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: "#FFFFFF"; font.weight: Font.Bold }
        MouseArea { id: offerArea; anchors.fill: parent; onClicked: offer.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_hub_title")
        AppButton { objectName: "LeaderboardsButton"; style: "secondary"; implicitWidth: 96; height: 36; text: Translations.get("my_player_hub_leaderboards") }
        AppButton { objectName: "HelpButton"; style: "secondary"; implicitWidth: 44; height: 36; text: "?" }
    }

    Flickable {
        objectName: "HubScroll"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXxl
        clip: true

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Rectangle {
                id: hero
                objectName: "PlayerCardButton"
                signal clicked()
                width: parent.width
                height: 124
                radius: Theme.radiusM
                color: Theme.header
                MouseArea { anchors.fill: parent; onClicked: hero.clicked() }
                Item {
                    id: portrait
                    x: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76; height: 76
                    Rectangle { anchors.fill: parent; radius: width / 2; color: Qt.rgba(1, 1, 1, 0.12) }
                    Image { objectName: "TeamLogo"; anchors.centerIn: parent; width: 60; height: 60; sourceSize: Qt.size(120, 120); fillMode: Image.PreserveAspectFit }
                    Item {
                        objectName: "AvatarContainer"
                        anchors.fill: parent
                        visible: false
                        AvatarView { objectName: "AvatarView"; anchors.fill: parent }
                    }
                }
                Column {
                    anchors.left: portrait.right
                    anchors.leftMargin: Theme.spacingL
                    anchors.right: points.left
                    anchors.rightMargin: Theme.spacingS
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    AppText { objectName: "PlayerName"; width: parent.width; textFormat: Text.PlainText; color: Theme.textOnHeader; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold }
                    AppText { objectName: "PlayerPosition"; width: parent.width; color: Qt.rgba(1, 1, 1, 0.75); font.pixelSize: Theme.fontLabel }
                    AppText { text: Translations.get("my_player_hub_see_card"); color: Theme.accent; font.pixelSize: Theme.fontCaption; font.weight: Font.Bold }
                }
                Column {
                    id: points
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingS
                    Column {
                        anchors.right: parent.right
                        AppText { objectName: "CurrencyLabel"; anchors.right: parent.right; color: Theme.accent; font.pixelSize: Theme.fontHeadline; font.weight: Font.ExtraBold }
                        AppText { anchors.right: parent.right; text: Translations.get("my_player_hub_franchise_points"); color: Qt.rgba(1, 1, 1, 0.7); font.pixelSize: Theme.fontOverline; font.weight: Font.Bold }
                    }
                    Column {
                        anchors.right: parent.right
                        AppText { objectName: "SkillPointsLabel"; anchors.right: parent.right; color: Theme.textOnHeader; font.pixelSize: Theme.fontBody; font.weight: Font.Bold }
                        AppText { anchors.right: parent.right; text: Translations.get("my_player_hub_skill_points"); color: Qt.rgba(1, 1, 1, 0.7); font.pixelSize: Theme.fontOverline; font.weight: Font.Bold }
                    }
                }
            }

            SectionHeader { text: Translations.get("my_player_hub_ratings_title") }
            Card {
                width: parent.width
                height: ratings.height + 2 * Theme.spacingM
                Row {
                    id: ratings
                    x: Theme.spacingS; y: Theme.spacingM
                    width: parent.width - 2 * Theme.spacingS
                    Repeater { model: 5; RatingSlot {} }
                }
            }

            SectionHeader { text: Translations.get("my_player_hub_season_title") }
            Card {
                width: parent.width
                height: seasonColumn.height + 2 * Theme.spacingL
                Column {
                    id: seasonColumn
                    x: Theme.spacingM; y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingM
                    spacing: Theme.spacingM
                    Row {
                        width: parent.width
                        StatCell { valueName: "AvgValue"; captionName: "SeasonStatsLabel0"; caption: Translations.get("my_player_hub_stat_avg") }
                        StatCell { valueName: "OpsValue"; captionName: "SeasonStatsLabel1"; caption: Translations.get("my_player_hub_stat_ops") }
                        StatCell { valueName: "HrValue"; captionName: "SeasonStatsLabel2"; caption: Translations.get("my_player_hub_stat_hr") }
                        StatCell { valueName: "RunsValue"; captionName: "SeasonStatsLabel3"; caption: Translations.get("my_player_hub_stat_runs") }
                        StatCell { valueName: "StealsValue"; captionName: "SeasonStatsLabel4"; caption: Translations.get("my_player_hub_stat_steals") }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    AppText { objectName: "LastGameLabel"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                }
            }

            SectionHeader { text: Translations.get("my_player_hub_approvals_title") }
            Row {
                width: parent.width
                spacing: Theme.spacingS
                ScoreTile { objectName: "CoachScoreButton"; valueName: "CoachScoreLabel"; caption: Translations.get("my_player_hub_approval_coach") }
                ScoreTile { objectName: "FansScoreButton"; valueName: "FansScoreLabel"; caption: Translations.get("my_player_hub_approval_fans") }
                ScoreTile { objectName: "TeammatesScoreButton"; valueName: "TeammatesScoreLabel"; caption: Translations.get("my_player_hub_approval_teammates") }
                ScoreTile { objectName: "FollowersButton"; valueName: "FollowersValue"; caption: Translations.get("my_player_hub_approval_followers"); tint: Theme.accent }
            }

            Row {
                width: parent.width
                spacing: Theme.spacingS
                Card {
                    id: badgePanel
                    objectName: "BadgesButton"
                    signal clicked()
                    width: (parent.width - Theme.spacingS) / 2
                    height: 150
                    MouseArea { anchors.fill: parent; onClicked: badgePanel.clicked() }
                    SectionHeader { x: Theme.spacingM; y: Theme.spacingM; text: Translations.get("my_player_hub_badges_title") }
                    AppText {
                        objectName: "BadgesEmpty"
                        x: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * Theme.spacingM
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                        text: Translations.get("my_player_hub_badges_none")
                    }
                    Item {
                        objectName: "LastUnlockedBadge"
                        anchors.fill: parent
                        anchors.topMargin: 30
                        visible: false
                        MyFranchisePlayerScreenBadgeCell {
                            objectName: "LastUnlockedBadgeCell"
                            anchors.centerIn: parent
                        }
                    }
                }
                Card {
                    width: (parent.width - Theme.spacingS) / 2
                    height: 150
                    Column {
                        x: Theme.spacingM; y: Theme.spacingM
                        width: parent.width - 2 * Theme.spacingM
                        spacing: Theme.spacingXs
                        SectionHeader { text: Translations.get("my_player_hub_items_title") }
                        AppText { objectName: "ItemsTitle"; width: parent.width; font.weight: Font.Bold }
                        AppText { objectName: "ItemsHint"; width: parent.width; height: 34; wrapMode: Text.WordWrap; maximumLineCount: 2; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
                    }
                    Rectangle {
                        id: itemsButton
                        objectName: "ItemsButton"
                        signal clicked()
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.spacingM
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 2 * Theme.spacingM
                        height: 36
                        radius: 18
                        color: Theme.primarySoft
                        AppText { objectName: "ItemsButtonText"; anchors.centerIn: parent; color: Theme.primary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
                        MouseArea { anchors.fill: parent; onClicked: itemsButton.clicked() }
                    }
                }
            }

            Card {
                width: parent.width
                height: 84
                Rectangle {
                    id: sponsorImage
                    objectName: "SponsorHeaderImage"
                    property string sponsorName
                    property string imageName
                    x: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56; height: 56
                    radius: Theme.radiusS
                    color: sponsorName.length > 0 ? Theme.accent : Theme.cardRaised
                    AppText {
                        anchors.centerIn: parent
                        text: sponsorImage.sponsorName.length > 0 ? sponsorImage.sponsorName.charAt(0).toUpperCase() : "?"
                        color: sponsorImage.sponsorName.length > 0 ? "#FFFFFF" : Theme.textMuted
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                    }
                }
                Column {
                    anchors.left: sponsorImage.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: sponsorsButton.left
                    anchors.rightMargin: Theme.spacingS
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText { objectName: "SponsorTitle"; width: parent.width; font.weight: Font.Bold }
                    AppText { objectName: "SponsorSubtitle"; width: parent.width; wrapMode: Text.WordWrap; maximumLineCount: 2; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
                }
                Rectangle {
                    id: sponsorsButton
                    objectName: "SponsorsButton"
                    signal clicked()
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: sponsorsLabel.implicitWidth + 2 * Theme.spacingL
                    height: 36
                    radius: 18
                    color: Theme.primary
                    AppText { id: sponsorsLabel; objectName: "SponsorsButtonText"; anchors.centerIn: parent; color: Theme.textOnPrimary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
                    MouseArea { anchors.fill: parent; onClicked: sponsorsButton.clicked() }
                }
            }

            SectionHeader { text: Translations.get("my_player_hub_career_title") }
            Flow {
                width: parent.width
                spacing: Theme.spacingS
                ActionTile { objectName: "FriendsButton"; labelName: "FriendsButtonText"; glyph: "F"; visible: false }
                ActionTile { objectName: "TalkWithCoachButton"; glyph: "M"; label: Translations.get("my_player_hub_talk_coach") }
                ActionTile { objectName: "AskForTradeButton"; glyph: "T"; label: Translations.get("my_player_hub_ask_trade") }
                ActionTile { objectName: "StrategyButton"; glyph: "S"; label: Translations.get("my_player_strategy") }
                ActionTile { objectName: "SkillsButton"; glyph: "+"; label: Translations.get("my_player_hub_skills") }
                ActionTile { objectName: "FamousFansButton"; glyph: "\u2605"; label: Translations.get("my_player_famous_fans") }
                ActionTile { objectName: "BuyLegendButton"; glyph: "L"; label: Translations.get("my_player_hub_buy_legend") }
                ActionTile { objectName: "RetireButton"; glyph: "R"; label: Translations.get("my_player_hub_retire") }
            }
        }
    }

    GamePopup {
        id: upgradeDialog
        objectName: "UpgradeDialog"
        property int quantity: 1
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingL
            AppText { objectName: "UpgradeCurrentSkillLevel"; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.fontDisplay; font.weight: Font.ExtraBold; color: Theme.textMuted }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "\u2192"; font.pixelSize: Theme.fontTitle; color: Theme.textSecondary }
            AppText {
                id: nextLevel
                objectName: "UpgradeNextSkillLevel"
                property int target: 0
                property real scramble: 1
                function scrambleTo(value) { target = value; scrambleAnimation.restart() }
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.ExtraBold
                color: Theme.success
                onScrambleChanged: text = scramble < 1 ? String(1 + Math.floor(Math.random() * 99)) : String(target)
                NumberAnimation { id: scrambleAnimation; target: nextLevel; property: "scramble"; from: 0; to: 1; duration: 250 }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingS
            Repeater {
                model: [1, 5, 10]
                Rectangle {
                    id: quantityButton
                    required property int modelData
                    objectName: "UpgradeQuantity" + modelData
                    signal clicked()
                    width: 72; height: 36; radius: 18
                    color: upgradeDialog.quantity === modelData ? Theme.primary : Theme.primarySoft
                    AppText { anchors.centerIn: parent; text: "+" + quantityButton.modelData; font.weight: Font.Bold; color: upgradeDialog.quantity === quantityButton.modelData ? Theme.textOnPrimary : Theme.primary }
                    MouseArea { anchors.fill: parent; onClicked: quantityButton.clicked() }
                }
            }
        }
        AppText { objectName: "UpgradeHint"; width: parent.width; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter; color: Theme.textSecondary }
        AppButton { objectName: "UpgradeButton"; width: parent.width; text: Translations.get("my_player_hub_upgrade_button") }
        AppButton { objectName: "UpgradeCancelButton"; width: parent.width; style: "quiet"; text: Translations.get("confirm_popup_no") }
    }

    GamePopup {
        objectName: "ContractNegotiationPopup"
        title: Translations.get("my_player_hub_negotiate_title")
        AppText { objectName: "ContractNegotiationHint"; width: parent.width; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText; color: Theme.textSecondary }
        Offer { objectName: "ContractAcceptButton"; textName: "ContractAcceptText"; tint: Theme.success }
        Offer { objectName: "ContractRaiseButton"; textName: "ContractRaiseText"; tint: Theme.caution }
    }

    ConfirmPopup {
        objectName: "RetirementPopup"
        title: Translations.get("my_player_hub_retire_title")
        hint: Translations.get("my_player_hub_retire_hint")
        confirmText: Translations.get("my_player_hub_retire")
    }

    GenericStringPickerPopup { objectName: "StrategyPicker" }
}

import QtQuick
import XB.Ui

// A saga map: its levels from the first to the boss, each opened in the
// level sheet, and the panel that closes a series.
ScreenLayout {
    id: screen
    property QtObject controller

    Rectangle {
        objectName: "MapBackground"
        anchors.fill: parent
        color: Theme.background
    }
    ScreenToolbar {
        id: toolbar
        title: Translations.get("saga_map_title")
    }
    Rectangle {
        id: header
        objectName: "HeaderBackground"
        anchors.top: toolbar.bottom
        width: parent.width
        height: headerRow.implicitHeight + 2 * Theme.spacingL
        color: Theme.primary
        Row {
            id: headerRow
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingM
            TeamLogo { objectName: "MapLogo"; width: 56; height: 56 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs
                AppText { objectName: "MapName"; color: "#FFFFFF"; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                AppText { objectName: "StarsLabel"; color: Theme.accent; font.weight: Font.DemiBold }
            }
        }
    }
    SagaWalletBar {
        id: wallet
        anchors.top: header.bottom
        tint: Qt.rgba(0, 0, 0, 0.3)
    }
    Flickable {
        id: levels
        objectName: "LevelsContainer"
        anchors.top: wallet.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: levelColumn.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: levelColumn
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            Repeater {
                objectName: "LevelsContent"
                model: []
                delegate: Card {
                    id: cell
                    required property int index
                    required property var modelData
                    objectName: "LevelCell_" + index
                    signal clicked()
                    width: levelColumn.width
                    height: Math.max(84, levelText.implicitHeight + 2 * Theme.spacingM)
                    opacity: modelData.enabled ? 1 : 0.7
                    onClicked: if (modelData.enabled && screen.controller) screen.controller.OnShowLevelPreview(index)
                    MouseArea { objectName: "CellButton"; anchors.fill: parent; enabled: cell.modelData.enabled; onClicked: cell.clicked() }
                    Rectangle {
                        id: badge
                        objectName: "LogoBackground"
                        x: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60; height: 60; radius: 30
                        color: cell.modelData.teamColor
                        TeamLogo {
                            objectName: "TeamLogo"
                            anchors.centerIn: parent
                            width: 48; height: 48
                            logo: cell.modelData.logo
                            teamColor: cell.modelData.teamColor
                        }
                    }
                    Column {
                        id: levelText
                        anchors.left: badge.right
                        anchors.leftMargin: Theme.spacingM
                        anchors.right: starsRow.left
                        anchors.rightMargin: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText {
                            objectName: "LevelName"
                            width: parent.width
                            // A series against a long club name wraps, never cut.
                            wrapMode: Text.WordWrap
                            text: cell.modelData.levelName
                            font.weight: Font.Bold
                        }
                        AppText {
                            objectName: "TeamName"
                            visible: text.length > 0
                            text: cell.modelData.boss ? (cell.modelData.modifiers.length > 0 ? cell.modelData.modifiers + " · " : "") + Translations.get("saga_boss_level") : cell.modelData.modifiers
                            width: parent.width
                            wrapMode: Text.WordWrap
                            color: ColorUtils.ReadableOn(Theme.caution, Theme.card)
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                        }
                        AppText {
                            objectName: "TeamCurrentProgression"
                            visible: text.length > 0
                            width: parent.width
                            text: cell.modelData.progression
                            wrapMode: Text.WordWrap
                            color: Theme.primary
                            font.pixelSize: Theme.fontLabel
                        }
                    }
                    SagaStars {
                        id: starsRow
                        objectName: "ListStars"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        lit: cell.modelData.stars
                    }
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "SagaGamePreviewDialog"
        title: Translations.get("saga_preview_title")
        Row {
            width: parent.width
            spacing: Theme.spacingM
            TeamLogo { objectName: "TeamLogo"; width: 64; height: 64 }
            Column {
                width: parent.width - 64 - Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs
                AppText { objectName: "TeamName"; width: parent.width; wrapMode: Text.WordWrap; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                AppText { objectName: "TeamSeriesState"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary }
            }
        }
        AppText {
            width: parent.width
            text: Translations.get("saga_items_title")
            font.weight: Font.DemiBold
            color: Theme.textSecondary
        }
        Grid {
            width: parent.width
            columns: 2
            columnSpacing: Theme.spacingS
            rowSpacing: Theme.spacingS
            Repeater {
                model: [
                    { button: "ItemResetButton", count: "ItemResetsCount", name: "saga_item_reset_name", tint: "#3F8CD9" },
                    { button: "ItemAutoWinButton", count: "ItemAutoWinCount", name: "saga_item_autowin_name", tint: "#27AE60" },
                    { button: "ItemEasyModeButton", count: "ItemEasyModeCount", name: "saga_item_easy_mode_name", tint: "#E67E22" },
                    { button: "ItemLegendHelpButton", count: "ItemLegendHelpCount", name: "saga_item_legend_name", tint: "#8E44AD" }
                ]
                delegate: Rectangle {
                    id: itemButton
                    required property var modelData
                    objectName: modelData.button
                    signal clicked()
                    width: (parent.width - Theme.spacingS) / 2
                    height: 52
                    radius: Theme.radiusM
                    color: Theme.cardRaised
                    border.color: modelData.tint
                    border.width: 1
                    MouseArea { anchors.fill: parent; onClicked: itemButton.clicked() }
                    Rectangle {
                        id: dot
                        x: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28; height: 28; radius: 14
                        color: itemButton.modelData.tint
                        AppText { objectName: itemButton.modelData.count; anchors.centerIn: parent; color: "#FFFFFF"; font.weight: Font.Bold; font.pixelSize: Theme.fontLabel }
                    }
                    AppText {
                        anchors.left: dot.right
                        anchors.leftMargin: Theme.spacingS
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: Translations.get(itemButton.modelData.name)
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        AppButton { objectName: "PlayButton"; width: parent.width; text: Translations.get("saga_play_button") }
        AppButton { objectName: "CloseSheetButton"; width: parent.width; style: "quiet"; text: Translations.get("saga_close_button") }
    }

    Item {
        objectName: "ResultLayout"
        id: result
        property int stars: 0
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 120
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: resultColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: resultColumn
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                Item {
                    width: parent.width
                    height: 96
                    Rectangle {
                        id: victory
                        objectName: "VictoryParticles"
                        anchors.centerIn: parent
                        width: 110; height: 110; radius: 55
                        visible: false
                        color: "transparent"
                        border.width: 6
                        border.color: Theme.accent
                        SequentialAnimation on scale {
                            loops: Animation.Infinite
                            running: victory.visible
                            NumberAnimation { from: 0.9; to: 1.1; duration: 600 }
                            NumberAnimation { from: 1.1; to: 0.9; duration: 600 }
                        }
                    }
                    TeamLogo { objectName: "ResultMapLogo"; anchors.centerIn: parent; width: 88; height: 88 }
                }
                AppText { objectName: "ResultTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
                AppText { objectName: "ResultLabel"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: Theme.textSecondary }
                SagaStars {
                    objectName: "Stars"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: result.stars > 0
                    lit: result.stars
                    size: 34
                }
                Row {
                    objectName: "ResultMoneyLayout"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacingS
                    Rectangle {
                        width: 26; height: 26; radius: 13
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.accent
                        AppText { anchors.centerIn: parent; text: "S"; color: "#3A2A00"; font.weight: Font.Bold }
                    }
                    SagaCountingText { objectName: "ResultMoneyBonus"; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
                }
                Row {
                    objectName: "ResultItemLayout"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacingS
                    visible: false
                    Rectangle {
                        objectName: "DroppedItemIcon"
                        property string itemId
                        width: 26; height: 26; radius: 13
                        color: itemId === "reset" ? "#3F8CD9" : itemId === "autowin" ? "#27AE60" : itemId === "easy_mode" ? "#E67E22" : "#8E44AD"
                    }
                    AppText { objectName: "DroppedItemName"; anchors.verticalCenter: parent.verticalCenter; font.weight: Font.DemiBold }
                }
                AppButton { objectName: "CloseResultButton"; width: parent.width; text: Translations.get("saga_result_continue") }
            }
        }
    }
    MpLoadingLayer {}
}

import QtQuick
import XB.Ui

// The favourite player's path of levels, his current goal and the level-up.
// Its FavoritePlayerScreen class fills it.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_favorite_player")
        Rectangle {
            objectName: "HelpButton"
            signal clicked()
            width: 36; height: 36; radius: 18
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(1, 1, 1, helpArea.pressed ? 0.3 : 0.16)
            AppText { anchors.centerIn: parent; text: "?"; color: Theme.textOnHeader; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
            MouseArea { id: helpArea; anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    Rectangle {
        id: header
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 190
        color: Theme.header
        Column {
            anchors.top: parent.top
            anchors.topMargin: Theme.spacingL
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingXs
            AppText {
                objectName: "PlayerName"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            AppText {
                objectName: "PlayerLevelLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.accent
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
            }
        }
        // The path of levels: one star per level, lit up to the current one.
        Row {
            objectName: "LevelPath"
            property int levelCount: 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingXl
            Repeater {
                model: parent.levelCount
                Row {
                    Rectangle {
                        objectName: "LevelLink" + (index - 1)
                        visible: index > 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22; height: 4; radius: 2
                        color: Theme.accent
                        opacity: 0.2
                    }
                    Rectangle {
                        objectName: "LevelIcon" + index
                        width: 40; height: 40; radius: 20
                        color: Theme.accent
                        opacity: 0.2
                        AppText {
                            anchors.centerIn: parent
                            text: index + 1
                            color: Theme.header
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.ExtraBold
                        }
                    }
                }
            }
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            SectionHeader { text: Translations.get("favorite_player_goal_title") }
            Card {
                width: parent.width
                height: goalColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: goalColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "PlayerCurrentGoal"
                        width: parent.width
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        objectName: "CurrentGoalDescription"
                        width: parent.width
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                    Column {
                        objectName: "PlayerCurrentProgressContainer"
                        width: parent.width
                        spacing: Theme.spacingXs
                        Item { width: 1; height: Theme.spacingXs }
                        AppText {
                            objectName: "PlayerCurrentProgress"
                            anchors.right: parent.right
                            color: Theme.primary
                            font.weight: Font.Bold
                        }
                        FillBar { objectName: "PlayerCurrentProgressBar"; width: parent.width; implicitHeight: 10 }
                    }
                }
            }

            Rectangle {
                objectName: "LevelUpButton"
                signal clicked()
                width: parent.width
                height: Theme.buttonHeight
                radius: height / 2
                color: levelUpArea.pressed ? Qt.darker(Theme.accent, 1.15) : Theme.accent
                AppText {
                    objectName: "LevelUpButtonText"
                    anchors.centerIn: parent
                    color: Theme.header
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                }
                MouseArea { id: levelUpArea; anchors.fill: parent; onClicked: parent.clicked() }
            }
            AppButton {
                objectName: "ResetGoalButton"
                width: parent.width
                style: "secondary"
                text: Translations.get("favorite_player_reset_goal_button")
            }

            SectionHeader { text: Translations.get("favorite_player_rewards_title") }
            Card {
                width: parent.width
                height: rewardsLabel.implicitHeight + 2 * Theme.spacingL
                AppText {
                    id: rewardsLabel
                    objectName: "CurrentRewardsLabel"
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    text: Translations.get("favorite_player_rewards_text")
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    ConfirmPopup {
        objectName: "ResetGoalConfirmPopup"
        title: Translations.get("favorite_player_reset_goal_title")
        confirmText: Translations.get("favorite_player_reset_goal_confirm")
    }

    // The celebration of a level-up; a tap closes it.
    Rectangle {
        objectName: "LevelUpSuccessLayout"
        signal clicked()
        anchors.fill: parent
        z: 110
        visible: false
        opacity: 0
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: successColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: successColumn
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 72; height: 72; radius: 36
                    color: Theme.accent
                    Icon { anchors.centerIn: parent; width: 40; height: 40; name: "checkmark"; color: Theme.header }
                }
                AppText {
                    objectName: "LevelUpText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                }
                AppText {
                    objectName: "LevelUpReward"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.primary
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Translations.get("favorite_player_level_up_tap")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
    }
}

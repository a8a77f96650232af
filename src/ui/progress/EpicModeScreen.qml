import QtQuick
import XB.Ui

// The epic tiers: current and best tier, skill points and the season's
// goals. Its EpicModeScreen class fills it.
ScreenLayout {
    id: screen

    ScreenToolbar { id: toolbar; title: Translations.get("epic_mode_title") }

    Rectangle {
        id: header
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 168
        color: Theme.header
        Column {
            anchors.centerIn: parent
            spacing: Theme.spacingXs
            AppText {
                objectName: "CurrentLevelLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.accent
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.ExtraBold
            }
            AppText {
                objectName: "MaxLevelLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.textOnHeader
                opacity: 0.85
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: pointsRow.implicitWidth + 2 * Theme.spacingL
                height: 34
                radius: 17
                color: Qt.rgba(1, 1, 1, 0.12)
                Row {
                    id: pointsRow
                    anchors.centerIn: parent
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "SkillPointsLabel"
                        color: Theme.accent
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Translations.get("epic_tiers_skill_points_caption")
                        color: Theme.textOnHeader
                        font.pixelSize: Theme.fontCaption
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
        contentHeight: goals.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: goals
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            SectionHeader { text: Translations.get("epic_mode_goals_title") }
            Repeater {
                model: 4
                Card {
                    objectName: "SeasonGoal" + index
                    width: goals.width
                    height: goalColumn.implicitHeight + 2 * Theme.spacingL
                    visible: false
                    Column {
                        id: goalColumn
                        x: Theme.spacingL
                        y: Theme.spacingL
                        width: parent.width - 2 * Theme.spacingL - reward.width - Theme.spacingM
                        spacing: Theme.spacingXs
                        AppText { objectName: "SeasonGoalTitle" + index; width: parent.width; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; wrapMode: Text.WordWrap }
                        AppText { objectName: "SeasonGoalDescription" + index; width: parent.width; color: Theme.textSecondary; wrapMode: Text.WordWrap }
                    }
                    Rectangle {
                        id: reward
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingL
                        anchors.verticalCenter: parent.verticalCenter
                        width: rewardText.implicitWidth + 2 * Theme.spacingM
                        height: 30
                        radius: 15
                        color: Theme.primarySoft
                        AppText { id: rewardText; objectName: "SeasonGoalReward" + index; anchors.centerIn: parent; color: Theme.primary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
                    }
                }
            }
        }
    }
}

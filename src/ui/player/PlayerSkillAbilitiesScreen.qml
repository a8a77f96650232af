import QtQuick
import XB.Ui

// A batter's abilities in a grid of badges, each with the level he owns,
// and the popup that buys the next level. Its PlayerSkillAbilitiesScreen
// class fills them.
ScreenLayout {
    id: screen

    property Component badgeCellTemplate: Component {
        Card {
            width: (grid.width - 2 * grid.spacing) / 3
            height: 164
            EpicSkillCellLayout { objectName: "AbilityCell"; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.spacingS }
            Rectangle {
                objectName: "AbilityLevel"
                property alias text: levelText.text
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacingS
                width: levelText.implicitWidth + 16
                height: 20
                radius: 10
                color: Theme.primarySoft
                AppText { id: levelText; anchors.centerIn: parent; color: Theme.primary; font.pixelSize: Theme.fontOverline; font.weight: Font.Bold }
            }
        }
    }

    ScreenToolbar { id: toolbar }

    Rectangle {
        id: header
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 96
        color: Theme.header
        Column {
            anchors.centerIn: parent
            spacing: 2
            AppText {
                objectName: "SkillPointsLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.accent
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.ExtraBold
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Translations.get("epic_tiers_skill_points_caption")
                color: Theme.textOnHeader
                opacity: 0.8
                font.pixelSize: Theme.fontCaption
            }
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: grid.height + 2 * Theme.spacingL
        clip: true
        Column {
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            SectionHeader { text: Translations.get("epic_tiers_abilities_title") }
            Flow {
                id: grid
                objectName: "Content"
                width: parent.width
                spacing: Theme.spacingS
            }
        }
    }

    Item {
        objectName: "ConfirmPopup"
        anchors.fill: parent
        z: 100
        Scrim { objectName: "ScrimGroup" }
        Item {
            objectName: "FadeGroup"
            anchors.fill: parent
            visible: false
            opacity: 0
            Card {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingXl
                height: confirmColumn.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.radiusL
                Column {
                    id: confirmColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXl
                    spacing: Theme.spacingM
                    EpicSkillCellLayout { objectName: "ConfirmSkillCell"; anchors.horizontalCenter: parent.horizontalCenter; height: 86; showName: false }
                    AppText { objectName: "ConfirmTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold; wrapMode: Text.WordWrap }
                    AppText { objectName: "ConfirmLevel"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.primary; font.weight: Font.Bold }
                    AppText { objectName: "ConfirmSkillDescription"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap }
                    AppText { objectName: "ConfirmHint"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                    AppButton { objectName: "ConfirmButton"; width: parent.width; text: Translations.get("epic_tiers_skill_unlock_confirm") }
                    AppButton { objectName: "CancelButton"; width: parent.width; style: "quiet"; text: Translations.get("epic_tiers_skill_unlock_cancel") }
                }
            }
        }
    }
}

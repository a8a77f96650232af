import QtQuick
import XB.Ui

// A candidate coach's card; its FarmCoachCard class fills it.
Card {
    id: card
    width: parent ? parent.width : 380
    height: column.implicitHeight + 2 * Theme.spacingL

    component Bonus: Column {
        property string label
        property alias valueObjectName: value.objectName
        width: (card.width - 2 * Theme.spacingL) / 3
        spacing: 2
        AppText {
            id: value
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.primary
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.label
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }

    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        Row {
            width: parent.width
            spacing: Theme.spacingM
            AvatarView { objectName: "AvatarView"; width: 56; height: 56 }
            Column {
                width: parent.width - 56 - price.width - 2 * Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "CoachName"
                    width: parent.width
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "CoachSubtitle"
                    width: parent.width
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLabel
                }
            }
            Rectangle {
                id: price
                anchors.verticalCenter: parent.verticalCenter
                width: priceText.implicitWidth + 2 * Theme.spacingM
                height: 28
                radius: 14
                color: Theme.primarySoft
                AppText {
                    id: priceText
                    objectName: "CoachRecruitmentPrice"
                    anchors.centerIn: parent
                    color: Theme.primary
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.Bold
                }
            }
        }
        Row {
            width: parent.width
            Bonus { label: Translations.get("minor_team_coach_skill_coaching"); valueObjectName: "CoachSkillLeadership" }
            Bonus { label: Translations.get("minor_team_coach_skill_batting"); valueObjectName: "CoachSkillBatting" }
            Bonus { label: Translations.get("minor_team_coach_skill_pitching"); valueObjectName: "CoachSkillPitching" }
        }
        AppText {
            objectName: "CoachDescription"
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            elide: Text.ElideRight
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            lineHeight: 1.2
        }
        AppButton {
            objectName: "CardButton"
            width: parent.width
            style: "secondary"
            text: Translations.get("minor_team_coach_hire")
        }
    }
}

import QtQuick
import XB.Ui

// A candidate coach's card; its MinorTeamCoachCell class fills it.
Card {
    id: card
    width: parent ? parent.width : 380
    height: column.implicitHeight + 2 * Theme.spacingL

    component Bonus: Column {
        property string label
        property alias valueObjectName: value.objectName
        width: (card.width - 2 * Theme.spacingL) / 4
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
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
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
            Rectangle {
                width: 56; height: 56; radius: 28
                color: Theme.dark ? "#2A3448" : "#EEF2F7"
                clip: true
                AvatarView { objectName: "AvatarView"; anchors.fill: parent }
            }
            Column {
                width: parent.width - 56 - rating.width - 2 * Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "CoachName"
                    width: parent.width
                    textFormat: Text.PlainText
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
                id: rating
                anchors.verticalCenter: parent.verticalCenter
                width: 40; height: 40; radius: 20
                color: Theme.primarySoft
                AppText {
                    objectName: "CoachRating"
                    anchors.centerIn: parent
                    color: Theme.primary
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.ExtraBold
                }
            }
        }
        Row {
            width: parent.width
            Bonus { label: Translations.get("coaches_skill_leadership"); valueObjectName: "CoachSkillLeadership" }
            Bonus { label: Translations.get("coaches_skill_pitching"); valueObjectName: "CoachSkillPitching" }
            Bonus { label: Translations.get("coaches_skill_batting"); valueObjectName: "CoachSkillBatting" }
            Bonus { label: Translations.get("coaches_skill_defense"); valueObjectName: "CoachSkillDefense" }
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
        Row {
            width: parent.width
            spacing: Theme.spacingM
            AppText {
                objectName: "CoachRecruitmentPrice"
                width: parent.width - hire.width - Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.primary
                font.weight: Font.Bold
            }
            AppButton {
                id: hire
                objectName: "CardButton"
                width: parent.width * 0.4
                style: "secondary"
                text: Translations.get("coaches_hire_button")
            }
        }
    }
}

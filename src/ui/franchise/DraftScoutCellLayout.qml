import QtQuick
import XB.Ui

// A draft scout's card: portrait, name, job or age, and either his three
// skills with his grade (the staff) or his biography and price (a candidate).
Card {
    id: card
    property bool showsSkillFigures: true
    height: body.height + 2 * Theme.spacingL

    Rectangle {
        objectName: "CardButton"
        signal clicked()
        anchors.fill: parent
        radius: parent.radius
        color: area.pressed ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    Column {
        id: body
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
                width: parent.width - 56 - grade.width - 2 * Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Row {
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "ScoutName"
                        textFormat: Text.PlainText
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        objectName: "LevelUpIcon"
                        visible: false
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18; height: 18; radius: 9
                        color: Theme.success
                        AppText { anchors.centerIn: parent; text: "\u2191"; color: "white"; font.pixelSize: 12; font.weight: Font.ExtraBold }
                    }
                }
                AppText {
                    objectName: "ScoutSubtitle"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLabel
                }
                AppText {
                    objectName: "ScoutSkills"
                    visible: !card.showsSkillFigures
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                }
            }
            Rectangle {
                id: grade
                visible: card.showsSkillFigures
                width: visible ? 44 : 0; height: 44; radius: 22
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.primarySoft
                AppText {
                    objectName: "CoachSkillOverallGrade"
                    anchors.centerIn: parent
                    color: Theme.primary
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.ExtraBold
                }
            }
        }

        Row {
            visible: card.showsSkillFigures
            width: parent.width
            Repeater {
                model: [{ name: "SkillLeadership", key: "draft_scouts_skill_leadership" },
                        { name: "SkillPitching", key: "draft_scouts_skill_pitching" },
                        { name: "SkillBatting", key: "draft_scouts_skill_batting" }]
                Column {
                    required property var modelData
                    width: parent ? parent.width / 3 : 0
                    spacing: 2
                    AppText {
                        objectName: modelData.name
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.ExtraBold
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Translations.get(modelData.key)
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontOverline
                        font.weight: Font.Bold
                        font.capitalization: Font.AllUppercase
                    }
                }
            }
        }

        AppText {
            objectName: "ScoutDescription"
            visible: !card.showsSkillFigures
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            maximumLineCount: 4
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
        AppText {
            objectName: "ScoutRecruitmentPrice"
            visible: !card.showsSkillFigures
            color: Theme.primary
            font.weight: Font.Bold
        }
    }
}

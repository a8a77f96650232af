import QtQuick
import XB.Ui

// One scout of the draft staff: his job and grade, his skills, his titles,
// his way to the next level, his story, and what can be done with him.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("draft_scout_details_title")
        ToolbarAction { objectName: "EditButton"; label: Translations.get("scout_edit_button") }
    }

    Flickable {
        id: scroll
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroll.width
            spacing: Theme.spacingL

            TeamHeaderOrion {
                objectName: "TeamHeaderOrion"
                width: parent.width
                implicitHeight: 136
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 118
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingM
                    Rectangle {
                        width: 64; height: 64; radius: 32
                        color: Qt.rgba(1, 1, 1, 0.92)
                        clip: true
                        AvatarView { objectName: "AvatarView"; anchors.fill: parent }
                        Rectangle {
                            objectName: "EditAvatarButton"
                            signal clicked()
                            anchors.fill: parent
                            color: "transparent"
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 64 - Theme.spacingM - Theme.spacingL
                        spacing: 2
                        AppText {
                            objectName: "ScoutTitle"
                            width: parent.width
                            textFormat: Text.PlainText
                            color: Theme.textOnHeader
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.ExtraBold
                        }
                        AppText {
                            objectName: "JobTitle"
                            color: Theme.accent
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.Bold
                        }
                        AppText {
                            objectName: "ScoutSubtitle"
                            width: parent.width
                            color: Theme.textOnHeader
                            opacity: 0.85
                            font.pixelSize: Theme.fontCaption
                        }
                        Row {
                            Repeater {
                                model: 5
                                AppText {
                                    required property int index
                                    objectName: "Star" + index
                                    text: "\u2605"
                                    color: Theme.accent
                                    font.pixelSize: 14
                                }
                            }
                        }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: figures.height + 2 * Theme.spacingL
                Row {
                    id: figures
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    Repeater {
                        model: [{ name: "StatsScoutGrade", key: "draft_scout_details_grade" },
                                { name: "StatsScoutedProspects", key: "draft_scout_details_scouted" },
                                { name: "SkillLeadership", key: "draft_scouts_skill_leadership" },
                                { name: "SkillPitching", key: "draft_scouts_skill_pitching" },
                                { name: "SkillBatting", key: "draft_scouts_skill_batting" }]
                        Column {
                            required property var modelData
                            width: parent ? parent.width / 5 : 0
                            spacing: 2
                            AppText {
                                objectName: modelData.name
                                anchors.horizontalCenter: parent.horizontalCenter
                                font.pixelSize: Theme.fontHeadline
                                font.weight: Font.ExtraBold
                            }
                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: Translations.get(modelData.key)
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontOverline
                                font.weight: Font.Bold
                                font.capitalization: Font.AllUppercase
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                            }
                        }
                    }
                }
            }

            ScoutProgressCard {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: about.height + 2 * Theme.spacingL
                Column {
                    id: about
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Flow {
                        objectName: "AwardsContainer"
                        property Component chipTemplate: Component { AwardChipCell {} }
                        width: parent.width
                        spacing: Theme.spacingS
                    }
                    AppText {
                        objectName: "ScoutBio"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        lineHeight: 1.2
                        color: Theme.textSecondary
                    }
                }
            }

            Column {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingS
                AppButton { objectName: "TrainingButton"; width: parent.width; text: Translations.get("scout_train_button") }
                AppButton { objectName: "SwitchWithButton"; width: parent.width; style: "secondary"; text: Translations.get("draft_scout_switch_button") }
                AppButton { objectName: "FireButton"; width: parent.width; style: "quiet"; text: Translations.get("draft_scout_replace_button") }
            }
        }
    }

    GameBottomSheet {
        objectName: "EditDialog"
        AppText {
            objectName: "EditDialogTitle"
            width: parent.width
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppTextField { objectName: "NameField"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("scout_name_placeholder") }
        AppTextField { objectName: "BioField"; width: parent.width; maximumLength: 280; placeholderText: Translations.get("scout_bio_placeholder") }
        AppButton { objectName: "ValidateEditButton"; width: parent.width; text: Translations.get("scout_save_button") }
    }
    PlayerTrainingDialog { objectName: "TrainingDialog" }
    GenericStringPickerPopup { objectName: "SwitchWithPopup" }
    NpcAvatarPicker { objectName: "NpcAvatarPicker" }
}

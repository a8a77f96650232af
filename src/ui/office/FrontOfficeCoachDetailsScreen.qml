import QtQuick
import XB.Ui

// One assistant coach of the front office: his job, record, grade and
// bonuses, his way to the next level, his titles and story, and what can be
// done with him. Its FrontOfficeCoachDetailsScreen class fills it.
ScreenLayout {
    id: screen

    component Figure: Column {
        property string label
        property alias valueObjectName: value.objectName
        width: parent ? parent.width / 4 : 0
        spacing: 2
        AppText {
            id: value
            anchors.horizontalCenter: parent.horizontalCenter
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
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("coaches_details_title")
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
                            objectName: "CoachName"
                            width: parent.width
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.textOnHeader
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.ExtraBold
                        }
                        AppText {
                            objectName: "JobTitle"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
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
                height: record.height + 2 * Theme.spacingL
                Column {
                    id: record
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingL
                    Row {
                        width: parent.width
                        Figure { label: Translations.get("coaches_record"); valueObjectName: "StatsCoachingRecord"; width: parent.width / 3 }
                        Figure { label: Translations.get("coaches_record_percentage"); valueObjectName: "StatsCoachingRecordPercentage"; width: parent.width / 3 }
                        Figure { label: Translations.get("coaches_grade"); valueObjectName: "StatsCoachingGrade"; width: parent.width / 3 }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    Row {
                        width: parent.width
                        Figure { label: Translations.get("coaches_skill_leadership"); valueObjectName: "StatsSkillsLeadership" }
                        Figure { label: Translations.get("coaches_skill_pitching"); valueObjectName: "StatsSkillsPitching" }
                        Figure { label: Translations.get("coaches_skill_batting"); valueObjectName: "StatsSkillsBatting" }
                        Figure { label: Translations.get("coaches_skill_defense"); valueObjectName: "StatsSkillsDefense" }
                    }
                }
            }

            ScoutProgressCard {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
            }

            Card {
                // Nothing to tell: no titles and no story.
                visible: awards.visible || bio.text.length > 0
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
                        id: awards
                        objectName: "AwardsContainer"
                        property Component chipTemplate: Component { AwardChipCell {} }
                        width: parent.width
                        spacing: Theme.spacingS
                    }
                    AppText {
                        id: bio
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
                AppButton { objectName: "TrainingButton"; width: parent.width; text: Translations.get("coaches_train_button") }
                AppButton { objectName: "SwitchWithButton"; width: parent.width; style: "secondary"; text: Translations.get("coaches_switch_button") }
                AppButton { objectName: "FireButton"; width: parent.width; style: "quiet"; text: Translations.get("coaches_replace_button") }
            }
        }
    }

    // A burst of colour over the page when the coach reaches a new level.
    Item {
        id: particles
        objectName: "TrainingParticles"
        visible: false
        anchors.centerIn: parent
        width: 240
        height: 240
        z: 50
        function play() { visible = true; burstAnimation.restart() }
        Repeater {
            model: 12
            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 6
                width: 12; height: 12; radius: 6
                color: [Theme.accent, Theme.primary, Theme.success, Theme.danger][index % 4]
                opacity: 1 - burst.radius / 140
                x: particles.width / 2 - 6 + Math.cos(angle) * burst.radius
                y: particles.height / 2 - 6 + Math.sin(angle) * burst.radius
            }
        }
        QtObject { id: burst; property real radius: 0 }
        SequentialAnimation {
            id: burstAnimation
            NumberAnimation { target: burst; property: "radius"; from: 8; to: 120; duration: 900; easing.type: Easing.OutCubic }
            ScriptAction { script: particles.visible = false }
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
        AppTextField { objectName: "FirstNameField"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("coaches_first_name_placeholder") }
        AppTextField { objectName: "NameField"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("scout_name_placeholder") }
        AppTextField { objectName: "BioField"; width: parent.width; maximumLength: 280; placeholderText: Translations.get("scout_bio_placeholder") }
        AppButton { objectName: "ValidateEditButton"; width: parent.width; text: Translations.get("scout_save_button") }
    }
    PlayerTrainingDialog { objectName: "TrainingDialog" }
    GenericStringPickerPopup { objectName: "SwitchWithPopup" }
    NpcAvatarPicker { objectName: "NpcAvatarPicker" }
}

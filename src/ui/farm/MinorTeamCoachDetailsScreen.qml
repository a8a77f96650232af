import QtQuick
import XB.Ui

// The farm coach's page. Its MinorTeamCoachDetailsScreen class fills it.
ScreenLayout {
    id: screen
    property Component chipTemplate: Component {
        Rectangle {
            property alias text: chipText.text
            width: chipText.implicitWidth + 2 * Theme.spacingM
            height: 28
            radius: 14
            color: Theme.primarySoft
            AppText { id: chipText; anchors.centerIn: parent; color: Theme.primary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
        }
    }

    component Figure: Column {
        property string label
        property alias valueObjectName: value.objectName
        width: (screen.width - 4 * Theme.spacingL) / 3
        spacing: 2
        AppText { id: value; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.primary; font.pixelSize: Theme.fontHeadline; font.weight: Font.ExtraBold }
        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.label; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("minor_team_coach_page_title")
        Rectangle {
            objectName: "EditButton"
            signal clicked()
            width: editLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, editArea.pressed ? 0.30 : 0.16)
            AppText { id: editLabel; anchors.centerIn: parent; text: Translations.get("minor_team_edit"); color: Theme.textOnHeader; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
            MouseArea { id: editArea; anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroller.width
            spacing: Theme.spacingL

            TeamHeaderOrion { objectName: "TeamHeaderOrion"; width: parent.width; implicitHeight: 104 }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: identity.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: identity
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Row {
                        width: parent.width
                        spacing: Theme.spacingL
                        Item {
                            width: 72
                            height: 72
                            AvatarView { objectName: "AvatarView"; anchors.fill: parent }
                            // A ring that bursts out of the portrait when he gains a level.
                            Rectangle {
                                id: burst
                                objectName: "TrainingParticles"
                                function play() { burstAnimation.restart() }
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: 3
                                border.color: Theme.accent
                                opacity: 0
                                ParallelAnimation {
                                    id: burstAnimation
                                    NumberAnimation { target: burst; property: "scale"; from: 0.8; to: 2.4; duration: 500; easing.type: Easing.OutQuad }
                                    NumberAnimation { target: burst; property: "opacity"; from: 0.9; to: 0; duration: 500 }
                                }
                            }
                            Item {
                                objectName: "EditAvatarButton"
                                signal clicked()
                                anchors.fill: parent
                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                            }
                        }
                        Column {
                            width: parent.width - 72 - Theme.spacingL
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            AppText { objectName: "CoachName"; width: parent.width; elide: Text.ElideRight; font.pixelSize: Theme.fontHeadline; font.weight: Font.ExtraBold }
                            AppText { objectName: "JobTitle"; width: parent.width; elide: Text.ElideRight; color: Theme.primary; font.pixelSize: Theme.fontLabel; font.weight: Font.DemiBold }
                            AppText { objectName: "ScoutSubtitle"; width: parent.width; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                            Row {
                                id: stars
                                objectName: "ListStars"
                                property int level: 0
                                spacing: 2
                                Repeater {
                                    model: 5
                                    AppText {
                                        required property int index
                                        text: "★"
                                        color: index < stars.level ? Theme.accent : Theme.divider
                                        font.pixelSize: Theme.fontBody
                                    }
                                }
                            }
                        }
                    }
                    AppText { objectName: "ScoutBio"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; lineHeight: 1.2 }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: figures.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: figures
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("minor_team_coach_record_title") }
                    Row {
                        spacing: Theme.spacingM
                        AppText { objectName: "StatsCoachingRecord"; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold }
                        AppText { objectName: "StatsRecordPercentage"; anchors.baseline: parent.children[0].baseline; color: Theme.textSecondary; font.pixelSize: Theme.fontBody }
                    }
                    Row {
                        width: parent.width
                        Figure { label: Translations.get("minor_team_coach_skill_coaching"); valueObjectName: "SkillCoaching" }
                        Figure { label: Translations.get("minor_team_coach_skill_batting"); valueObjectName: "SkillBatting" }
                        Figure { label: Translations.get("minor_team_coach_skill_pitching"); valueObjectName: "SkillPitching" }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: level.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: level
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("minor_team_coach_level_title") }
                    Column {
                        objectName: "LevelUpAvailable"
                        width: parent.width
                        spacing: Theme.spacingS
                        visible: false
                        AppText { width: parent.width; wrapMode: Text.WordWrap; text: Translations.get("minor_team_coach_level_up_ready"); font.pixelSize: Theme.fontLabel }
                        AppButton { objectName: "TrainingButton"; width: parent.width; text: Translations.get("minor_team_coach_level_up") }
                    }
                    Rectangle {
                        objectName: "NextLevelProgressBar"
                        property real fraction: 0
                        width: parent.width
                        height: 8
                        radius: 4
                        color: Theme.dark ? "#2A3448" : "#E4E9F0"
                        Rectangle {
                            width: parent.width * parent.fraction
                            height: parent.height
                            radius: 4
                            color: Theme.primary
                            Behavior on width { SequentialAnimation { PauseAnimation { duration: 350 } NumberAnimation { duration: 1500; easing.type: Easing.OutCubic } } }
                        }
                    }
                    AppText { objectName: "NextLevelLabel"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                    Flow { objectName: "AwardsContainer"; width: parent.width; spacing: Theme.spacingS }
                }
            }

            Row {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingM
                AppButton {
                    objectName: "SkillsButton"
                    width: (parent.width - parent.spacing) / 2
                    text: Translations.get("minor_team_coach_skills_button")
                    PlaySound { soundToPlay: FxManager.MENU_CLICK }
                }
                AppButton {
                    objectName: "NewCoachButton"
                    width: (parent.width - parent.spacing) / 2
                    style: "secondary"
                    text: Translations.get("minor_team_coach_find_new")
                    PlaySound { soundToPlay: FxManager.MENU_CLICK }
                }
            }
        }
    }

    PlayerTrainingDialog { objectName: "TrainingDialog" }
    NpcAvatarPicker { objectName: "NpcAvatarPicker" }

    GameBottomSheet {
        objectName: "EditDialog"
        title: Translations.get("minor_team_coach_edit_title")
        SectionHeader { text: Translations.get("minor_team_edit_name") }
        AppTextField { objectName: "NameField"; width: parent.width }
        SectionHeader { text: Translations.get("minor_team_coach_edit_bio") }
        AppTextField { objectName: "BioField"; width: parent.width }
        SectionHeader { text: Translations.get("minor_team_coach_edit_picture") }
        AppTextField { objectName: "AvatarUrlField"; width: parent.width; placeholderText: "https://" }
        Item { width: 1; height: Theme.spacingS }
        AppButton { objectName: "ValidateEditButton"; width: parent.width; text: Translations.get("minor_team_edit_validate") }
    }
}

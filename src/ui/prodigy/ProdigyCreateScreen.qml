import QtQuick
import XB.Ui

// The guided start of a prodigy career: five steps, one on screen at a time.
ScreenLayout {
    id: screen
    property string rankPicture
    property string glovePicture
    property color gloveColor: Theme.primary

    component Step: Card {
        x: Theme.spacingL
        y: Theme.spacingXl
        width: parent.width - 2 * Theme.spacingL
        height: childrenRect.height + 2 * Theme.spacingXl
        visible: false
        opacity: 0
    }
    component StepTitle: AppText {
        width: parent.width
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontTitle
        font.weight: Font.ExtraBold
    }
    component Counter: Column {
        property alias value: number.text
        property alias valueName: number.objectName
        property string caption
        spacing: 2
        AppText { id: number; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: Theme.fontDisplay; font.weight: Font.ExtraBold; color: Theme.accent }
        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: parent.caption; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("prodigy_title")
    }

    Item {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Step {
            objectName: "IntroStep"
            visible: true
            opacity: 1
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                Image { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: screen.rankPicture; sourceSize: Qt.size(128, 128) }
                StepTitle { text: Translations.get("prodigy_create_intro_title"); horizontalAlignment: Text.AlignHCenter }
                AppText { width: parent.width; wrapMode: Text.WordWrap; text: Translations.get("prodigy_create_intro_text"); color: Theme.textSecondary }
                AppButton { objectName: "IntroButton"; width: parent.width; text: Translations.get("prodigy_create_intro_button") }
            }
        }

        Step {
            objectName: "PositionStep"
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                StepTitle { text: Translations.get("prodigy_create_position_title") }
                Column {
                    id: positions
                    objectName: "PositionStepComponent"
                    width: parent.width
                    spacing: Theme.spacingM
                    component RoleButton: Rectangle {
                        id: role
                        property alias text: roleText.text
                        property string caption
                        signal clicked()
                        width: (positions.width - Theme.spacingM) / 2
                        height: 88
                        radius: Theme.radiusM
                        color: opacity > 0.75 ? Theme.primary : Theme.cardRaised
                        Column {
                            anchors.centerIn: parent
                            spacing: 2
                            AppText { id: roleText; anchors.horizontalCenter: parent.horizontalCenter; color: role.opacity > 0.75 ? Theme.textOnPrimary : Theme.text; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: role.caption; color: role.opacity > 0.75 ? Theme.textOnPrimary : Theme.textSecondary; font.pixelSize: Theme.fontCaption }
                        }
                        MouseArea { anchors.fill: parent; onClicked: role.clicked() }
                    }
                    Row {
                        spacing: Theme.spacingM
                        RoleButton { objectName: "BatterButton"; text: Translations.get("prodigy_create_batter"); caption: Translations.get("prodigy_create_batter_hint") }
                        RoleButton { objectName: "PitcherButton"; text: Translations.get("prodigy_create_pitcher"); caption: Translations.get("prodigy_create_pitcher_hint") }
                    }
                    Grid {
                        objectName: "BatterPositions"
                        visible: false
                        opacity: 0
                        columns: 4
                        spacing: Theme.spacingS
                        Repeater {
                            model: ["C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"]
                            Rectangle {
                                required property string modelData
                                objectName: "PositionButton_" + modelData
                                signal clicked()
                                width: (positions.width - 3 * Theme.spacingS) / 4
                                height: Theme.touchTarget + 4
                                radius: Theme.radiusS
                                color: Theme.cardRaised
                                border.width: opacity > 0.75 ? 2 : 0
                                border.color: Theme.primary
                                AppText { anchors.centerIn: parent; text: parent.modelData; color: Theme.text; font.weight: Font.Bold }
                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                            }
                        }
                    }
                    AppText {
                        objectName: "PickedPositionHint"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                    }
                    AppButton {
                        objectName: "PositionValidateButton"
                        width: parent.width
                        enabled: false
                        text: Translations.get("prodigy_create_position_validate")
                    }
                }
            }
        }

        Step {
            objectName: "NameStep"
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                StepTitle { text: Translations.get("prodigy_create_name_title") }
                AppTextField { objectName: "FirstNameField"; width: parent.width; placeholderText: Translations.get("prodigy_create_first_name") }
                AppTextField { objectName: "LastNameField"; width: parent.width; placeholderText: Translations.get("prodigy_create_last_name") }
                AppButton { objectName: "NameValidateButton"; width: parent.width; text: Translations.get("prodigy_create_name_validate") }
            }
        }

        Step {
            objectName: "SkillsStep"
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                StepTitle { text: Translations.get("prodigy_create_skills_title") }
                Counter { anchors.horizontalCenter: parent.horizontalCenter; valueName: "SkillPointsLabel"; caption: Translations.get("prodigy_create_skill_points") }
                Column {
                    id: skillLabels
                    objectName: "SkillLabels"
                    property var labels: ["", "", "", ""]
                    width: parent.width
                    spacing: Theme.spacingS
                    component SkillRow: Rectangle {
                        property string label
                        property alias value: valueText.text
                        property alias valueName: valueText.objectName
                        width: parent.width
                        height: Theme.touchTarget + 4
                        radius: Theme.radiusS
                        color: Theme.cardRaised
                        AppText { x: Theme.spacingL; anchors.verticalCenter: parent.verticalCenter; text: parent.label; font.weight: Font.DemiBold }
                        AppText {
                            id: valueText
                            anchors.right: parent.right
                            anchors.rightMargin: 60
                            anchors.verticalCenter: parent.verticalCenter
                            text: "1"
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.ExtraBold
                        }
                    }
                    SkillRow {
                        label: skillLabels.labels[0]
                        valueName: "Skill1ValueLabel"
                        AppButton {
                            objectName: "SkillToImproveButton"
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spacingXs
                            anchors.verticalCenter: parent.verticalCenter
                            width: 48; height: 36
                            text: "+"
                        }
                    }
                    Repeater {
                        model: 3
                        SkillRow { required property int index; label: skillLabels.labels[index + 1] }
                    }
                }
                AppText { objectName: "SkillImproveHint"; width: parent.width; wrapMode: Text.WordWrap; text: Translations.get("prodigy_create_improve_skill_hint"); color: Theme.textSecondary }
                AppButton { objectName: "SkillsValidateButton"; width: parent.width; enabled: false; text: Translations.get("prodigy_create_skills_validate") }
            }
        }

        Step {
            id: itemStep
            objectName: "ItemStep"
            property bool awarded: false
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                StepTitle { text: Translations.get("prodigy_create_item_title") }
                Counter { anchors.horizontalCenter: parent.horizontalCenter; valueName: "ProdigyPointsLabel"; caption: Translations.get("prodigy_create_prodigy_points") }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96; height: 96
                    radius: Theme.radiusM
                    color: itemStep.awarded ? screen.gloveColor : Theme.cardRaised
                    Image { anchors.centerIn: parent; width: 72; height: 72; source: screen.glovePicture; sourceSize: Qt.size(128, 128); opacity: itemStep.awarded ? 1 : 0.35 }
                }
                AppText { objectName: "ProdigyPointsHint"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary }
                AppButton { objectName: "ItemAwardButton"; width: parent.width; visible: !itemStep.awarded; style: "secondary"; text: Translations.get("prodigy_create_item_award") }
                AppButton { objectName: "CreateButton"; width: parent.width; visible: itemStep.awarded; text: Translations.get("prodigy_create_validate") }
            }
        }
    }

    ProdigySheet {
        id: fabulous
        objectName: "FabulousPopup"
        title: Translations.get("prodigy_fabulous_title")
        AppText { width: parent.width; wrapMode: Text.WordWrap; text: Translations.get("prodigy_fabulous_hint"); color: Theme.textSecondary }
        AppButton { objectName: "FabulousOkButton"; width: parent.width; text: Translations.get("prodigy_fabulous_ok"); onClicked: fabulous.close() }
    }
}

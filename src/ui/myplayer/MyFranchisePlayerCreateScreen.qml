import QtQuick
import XB.Ui

// The making of the franchise player: five steps, one on screen at a time.
ScreenLayout {
    id: screen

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
    component Hint: AppText {
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
    }
    // A switch row; the screen flips the switch when it is tapped.
    component OptionRow: Item {
        property alias switchName: toggle.objectName
        property string label
        property string hint
        width: parent.width
        height: Math.max(texts.implicitHeight, toggle.height) + Theme.spacingS
        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText { width: parent.width; wrapMode: Text.WordWrap; text: label; font.weight: Font.DemiBold }
            AppText { width: parent.width; wrapMode: Text.WordWrap; text: hint; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
        }
        AppSwitch {
            id: toggle
            checkable: false
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    component HandChip: Rectangle {
        property bool checked
        property string label
        signal clicked()
        width: (parent.width - Theme.spacingS) / 2
        height: Theme.touchTarget
        radius: height / 2
        color: checked ? Theme.primary : Theme.cardRaised
        border.width: checked ? 0 : 1
        border.color: Theme.divider
        AppText { anchors.centerIn: parent; text: parent.label; font.weight: Font.DemiBold; color: parent.checked ? Theme.textOnPrimary : Theme.text }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    component ChoiceButton: Rectangle {
        property string text
        property string choiceColor
        signal clicked()
        width: parent.width
        height: Math.max(Theme.buttonHeight, choiceText.implicitHeight + 2 * Theme.spacingM)
        radius: Theme.radiusM
        visible: false
        color: choiceColor.length > 0 ? choiceColor : Theme.cardRaised
        border.width: choiceColor.length > 0 ? 0 : 1
        border.color: Theme.divider
        scale: area.pressed ? 0.98 : 1
        AppText {
            id: choiceText
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            wrapMode: Text.WordWrap
            text: parent.text
            font.weight: Font.DemiBold
            color: parent.choiceColor.length > 0 ? Theme.textOnPrimary : Theme.text
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_create_title")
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
                TeamLogo { objectName: "IntroTeamLogo"; anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96 }
                StepTitle { text: Translations.get("my_player_create_intro_title"); horizontalAlignment: Text.AlignHCenter }
                Hint { text: Translations.get("my_player_create_intro_text") }
                AppButton { objectName: "IntroButton"; width: parent.width; text: Translations.get("my_player_create_intro_button") }
            }
        }

        Step {
            objectName: "PositionStep"
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                StepTitle { text: Translations.get("my_player_create_position_title") }
                Hint { text: Translations.get("my_player_create_position_hint") }
                Item {
                    id: positions
                    objectName: "PositionStepComponent"
                    property string chosenPosition
                    width: parent.width
                    height: grid.height
                    Grid {
                        id: grid
                        columns: 3
                        spacing: Theme.spacingS
                        Repeater {
                            model: ["P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"]
                            Rectangle {
                                required property string modelData
                                required property int index
                                readonly property bool chosen: positions.chosenPosition === modelData
                                objectName: "PositionButton_" + modelData
                                signal clicked()
                                width: (positions.width - 2 * Theme.spacingS) / 3
                                height: 64
                                radius: Theme.radiusS
                                color: chosen ? Theme.primary : Theme.cardRaised
                                onClicked: positions.chosenPosition = modelData
                                Column {
                                    anchors.centerIn: parent
                                    spacing: 2
                                    AppText {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: modelData
                                        font.pixelSize: Theme.fontHeadline
                                        font.weight: Font.ExtraBold
                                        color: chosen ? Theme.textOnPrimary : Theme.text
                                    }
                                    AppText {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: Translations.array("my_player_create_positions")[index] || ""
                                        font.pixelSize: Theme.fontCaption
                                        color: chosen ? Theme.textOnPrimary : Theme.textSecondary
                                    }
                                }
                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                            }
                        }
                    }
                }
                AppButton {
                    objectName: "PositionValidateButton"
                    width: parent.width
                    enabled: positions.chosenPosition.length > 0
                    text: Translations.get("my_player_create_position_validate")
                }
            }
        }

        Step {
            objectName: "NameStep"
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                StepTitle { text: Translations.get("my_player_create_name_title") }
                AppTextField { objectName: "NameField"; width: parent.width; maximumLength: 20; placeholderText: Translations.get("my_player_create_name") }
                AppTextField { objectName: "NicknameField"; width: parent.width; maximumLength: 16; placeholderText: Translations.get("my_player_create_nickname") }
                AppText { text: Translations.get("my_player_create_hand"); font.weight: Font.DemiBold }
                Row {
                    width: parent.width
                    spacing: Theme.spacingS
                    HandChip { objectName: "LeftHandToggle"; label: Translations.get("my_player_create_left") }
                    HandChip { objectName: "RightHandToggle"; checked: true; label: Translations.get("my_player_create_right") }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                OptionRow { switchName: "RandomTeamToggle"; label: Translations.get("my_player_create_random_team"); hint: Translations.get("my_player_create_random_team_hint") }
                OptionRow { switchName: "ChallengeModeToggle"; label: Translations.get("my_player_create_challenge"); hint: Translations.get("my_player_create_challenge_hint") }
                OptionRow { switchName: "StadiumManageToggle"; label: Translations.get("my_player_create_stadium"); hint: Translations.get("my_player_create_stadium_hint") }
                AppButton { objectName: "NameValidateButton"; width: parent.width; text: Translations.get("my_player_create_validate") }
            }
        }

        Step {
            objectName: "CollegeStep"
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                AppText { text: Translations.get("my_player_college_title"); color: Theme.primary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold; font.capitalization: Font.AllUppercase }
                StepTitle { objectName: "CollegeHint"; font.pixelSize: Theme.fontHeadline }
                ChoiceButton { objectName: "CollegeButton0" }
                ChoiceButton { objectName: "CollegeButton1" }
                ChoiceButton { objectName: "CollegeButton2" }
                ChoiceButton { objectName: "CollegeButton3" }
                ChoiceButton { objectName: "CollegeButton4" }
                ChoiceButton { objectName: "CollegeButton5" }
            }
        }

        Step {
            objectName: "SummaryStep"
            Column {
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                TeamLogo { objectName: "SummaryTeamLogo"; anchors.horizontalCenter: parent.horizontalCenter; width: 112; height: 112 }
                StepTitle { text: Translations.get("my_player_summary_title"); horizontalAlignment: Text.AlignHCenter }
                Hint { objectName: "SummaryHint"; horizontalAlignment: Text.AlignHCenter }
                FillBar { objectName: "SummaryProgressBar"; width: parent.width; animationSpeed: 3.5 }
            }
        }
    }
}

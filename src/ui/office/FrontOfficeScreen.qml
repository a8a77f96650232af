import QtQuick
import XB.Ui

// The general manager's office: money and draft pick, fans, the head
// coach's style, the assistants' advice and the ways to the staff, the
// watch list and the club's information. Its FrontOfficeScreen class fills it.
ScreenLayout {
    id: screen

    component MenuRow: Rectangle {
        id: row
        property string label
        property string glyph
        signal clicked()
        width: parent ? parent.width : 0
        height: 52
        color: rowArea.pressed ? Theme.primarySoft : "transparent"
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingM
            Rectangle {
                width: 32; height: 32; radius: 16
                color: Theme.primarySoft
                AppText { anchors.centerIn: parent; text: row.glyph; color: Theme.primary; font.weight: Font.Bold }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: row.label
                font.weight: Font.DemiBold
            }
        }
        AppText {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            text: "\u203A"
            color: Theme.textSecondary
            font.pixelSize: Theme.fontHeadline
        }
        MouseArea { id: rowArea; anchors.fill: parent; onClicked: row.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    component AdviceRow: Row {
        id: advice
        property string title
        property string avatarName
        property string buttonName
        property string textName
        width: parent ? parent.width : 0
        spacing: Theme.spacingM
        Rectangle {
            objectName: advice.buttonName
            signal clicked()
            width: 48; height: 48; radius: 24
            color: Theme.dark ? "#2A3448" : "#EEF2F7"
            clip: true
            AvatarView { objectName: advice.avatarName; anchors.fill: parent }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Column {
            width: advice.width - 48 - Theme.spacingM
            spacing: 2
            AppText {
                text: advice.title
                color: Theme.primary
                font.pixelSize: Theme.fontOverline
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
            }
            AppText {
                objectName: advice.textName
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                lineHeight: 1.15
            }
        }
    }

    component MoneyLine: AppText {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_front_office")
    }

    Flickable {
        id: scroll
        objectName: "OfficeScroll"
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
                implicitHeight: 104
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: money.height + 2 * Theme.spacingL
                Column {
                    id: money
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    Item {
                        width: parent.width
                        height: 28
                        SectionHeader { anchors.verticalCenter: parent.verticalCenter; text: Translations.get("front_office_money") }
                        Rectangle {
                            objectName: "PayrollHelpButton"
                            signal clicked()
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28; height: 28; radius: 14
                            color: Theme.primarySoft
                            AppText { anchors.centerIn: parent; text: "?"; color: Theme.primary; font.weight: Font.Bold }
                            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: parent.clicked() }
                        }
                    }
                    MoneyLine { objectName: "TotalBudgetLabel" }
                    MoneyLine { objectName: "TotalUsedBudgetLabel" }
                    MoneyLine { objectName: "BudgetForExtensionsLabel" }
                    MoneyLine { objectName: "BudgetForFreeAgentsLabel" }
                    Rectangle {
                        objectName: "NextDraftPickLabelChip"
                        visible: pick.visible
                        width: pick.implicitWidth + 2 * Theme.spacingM
                        height: 28
                        radius: 14
                        color: Theme.primarySoft
                        AppText {
                            id: pick
                            objectName: "NextDraftPickLabel"
                            anchors.centerIn: parent
                            color: Theme.primary
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.Bold
                        }
                    }
                }
            }

            FansCardLayout {
                objectName: "FansCard"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: style.height + 2 * Theme.spacingL
                Column {
                    id: style
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    SectionHeader { text: Translations.get("front_office_coaching_style") }
                    AppText {
                        objectName: "CoachingStyleCoachName"
                        width: parent.width
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                    }
                    AppText {
                        objectName: "StrategyTitle"
                        width: parent.width
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.ExtraBold
                    }
                    AppText {
                        objectName: "StrategyContent"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                        lineHeight: 1.2
                    }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingS
                        AppButton {
                            objectName: "EditCoachingStyleButton"
                            width: (parent.width - Theme.spacingS) / 2
                            text: Translations.get("front_office_change_style")
                        }
                        AppButton {
                            objectName: "EditCoachNamesButton"
                            width: (parent.width - Theme.spacingS) / 2
                            style: "secondary"
                            text: Translations.get("front_office_rename_bosses")
                        }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: advices.height + 2 * Theme.spacingL
                Column {
                    id: advices
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingL
                    SectionHeader { text: Translations.get("front_office_advice") }
                    AdviceRow { title: Translations.get("coaches_batting"); avatarName: "BattingCoachAvatar"; buttonName: "PickBattingButton"; textName: "HittingAdvices" }
                    AdviceRow { title: Translations.get("coaches_pitching"); avatarName: "PitchingCoachAvatar"; buttonName: "PickPitchingButton"; textName: "PitchingAdvices" }
                    AdviceRow { title: Translations.get("coaches_defense"); avatarName: "DefenseCoachAvatar"; buttonName: "PickDefenseButton"; textName: "DefenseAdvices" }
                    AppButton {
                        objectName: "EditCoachesButton"
                        width: parent.width
                        style: "secondary"
                        text: Translations.get("front_office_staff_button")
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: menu.height
                clip: true
                Column {
                    id: menu
                    width: parent.width
                    MenuRow { objectName: "WatchListButton"; glyph: "\u2606"; label: Translations.get("watch_list") }
                    MenuRow { objectName: "EditTeamButton"; glyph: "\u270E"; label: Translations.get("front_office_edit_team") }
                    MenuRow { objectName: "ScenarioInfoMenuItem"; glyph: "i"; label: Translations.get("front_office_scenario"); visible: false }
                    MenuRow { objectName: "CareerModeMenuItem"; glyph: "\u2691"; label: Translations.get("front_office_career"); visible: false }
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "CoachingStyleSheet"
        title: Translations.get("front_office_coaching_style")
        property bool shouldSave: true
        AppText { objectName: "CoachingStyleLabel"; text: Translations.get("front_office_style_label"); color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
        SegmentedSpinner { objectName: "CoachingStyleSpinner"; width: parent.width }
        AppText { objectName: "StealStrategyLabel"; text: Translations.get("front_office_steal_label"); color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
        SegmentedSpinner { objectName: "StealStrategySpinner"; width: parent.width }
        AppText { objectName: "PitchingStrategyLabel"; text: Translations.get("front_office_pitching_label"); color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
        SegmentedSpinner { objectName: "PitchingStrategySpinner"; width: parent.width }
        Item { width: 1; height: Theme.spacingS }
        AppButton { objectName: "ValidateCoachingStyleButton"; width: parent.width; text: Translations.get("scout_save_button") }
    }

    GameBottomSheet {
        objectName: "EditCoachesSheet"
        title: Translations.get("front_office_rename_bosses")
        AppText { text: Translations.get("front_office_head_coach"); color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
        AppTextField { objectName: "CoachNameInput"; width: parent.width; maximumLength: 24 }
        AppText { text: Translations.get("front_office_farm_coach"); color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
        AppTextField { objectName: "MinorTeamCoachNameInput"; width: parent.width; maximumLength: 24 }
        AppText { objectName: "StadiumDirectorNamePlaceholder"; width: parent.width; elide: Text.ElideRight; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
        AppTextField { objectName: "StadiumDirectorNameInput"; width: parent.width; maximumLength: 24 }
        Item { width: 1; height: Theme.spacingS }
        AppButton { objectName: "ValidateCoachesButton"; width: parent.width; text: Translations.get("scout_save_button") }
    }

    EditTeamSheetLayout { objectName: "EditTeamSheet" }
    CareerModeInfoDialog { objectName: "CareerModeInfoDialog" }
    ScenarioInfoDialog { objectName: "ScenarioInfoDialog" }
    GenericStringPickerPopup { objectName: "WatchListPopup" }
}

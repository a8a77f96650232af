import QtQuick
import XB.Ui

// The draft staff: three jobs, each with its scout or an empty chair, and
// the sheet of instructions for the next draft.
ScreenLayout {
    id: screen

    component JobSection: Column {
        id: section
        property string titleKey
        property string cardName
        property string emptyName
        property string pickName
        width: parent.width
        spacing: Theme.spacingS
        Item {
            width: parent.width
            height: 28
            SectionHeader {
                anchors.verticalCenter: parent.verticalCenter
                text: Translations.get(section.titleKey)
            }
            AppText {
                objectName: section.pickName
                signal clicked()
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Translations.get("draft_scouts_find_button")
                color: Theme.primary
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.clicked() }
            }
        }
        DraftScoutCellLayout { objectName: section.cardName; width: parent.width; visible: false }
        Card {
            objectName: section.emptyName
            width: parent.width
            height: 72
            border.width: 1
            border.color: Theme.divider
            color: "transparent"
            AppText {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingL
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Translations.get("draft_scouts_empty_job")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
            }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("draft_scouts_title")
        Rectangle {
            objectName: "HelpButton"
            signal clicked()
            width: 32; height: 32; radius: 16
            color: Qt.rgba(1, 1, 1, helpArea.pressed ? 0.30 : 0.16)
            AppText { anchors.centerIn: parent; text: "?"; color: Theme.textOnHeader; font.weight: Font.Bold }
            MouseArea { id: helpArea; anchors.fill: parent; onClicked: parent.clicked() }
        }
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
                implicitHeight: 96
            }

            Column {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingL
                JobSection { titleKey: "draft_scouts_leader"; cardName: "LeaderScoutCard"; emptyName: "EmptyLeaderCard"; pickName: "PickLeaderButton" }
                JobSection { titleKey: "draft_scouts_pitching"; cardName: "PitchingScoutCard"; emptyName: "EmptyPitchingCard"; pickName: "PickPitchingButton" }
                JobSection { titleKey: "draft_scouts_batting"; cardName: "BattingScoutCard"; emptyName: "EmptyBattingCard"; pickName: "PickBattingButton" }
                AppButton {
                    objectName: "InstructionsButton"
                    width: parent.width
                    style: "secondary"
                    text: Translations.get("draft_scouts_instructions_button")
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "ScoutingInstructionsDialog"
        title: Translations.get("draft_scouts_instructions_title")
        SectionHeader { text: Translations.get("draft_scouts_instructions_batters") }
        SegmentedSpinner { objectName: "InstructionsBattersSpinner"; width: parent.width }
        SectionHeader { text: Translations.get("draft_scouts_instructions_pitchers") }
        SegmentedSpinner { objectName: "InstructionsPitchersSpinner"; width: parent.width }
        SectionHeader { text: Translations.get("draft_scouts_instructions_auto") }
        SegmentedSpinner { objectName: "InstructionsAutoScoutSpinner"; width: parent.width }
        Item { width: 1; height: Theme.spacingS }
        AppButton { objectName: "ValidateInstructionsButton"; width: parent.width; text: Translations.get("draft_scouts_instructions_save") }
    }
}

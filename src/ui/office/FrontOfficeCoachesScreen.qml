import QtQuick
import XB.Ui

// The front office's four assistant coaches, each with his card or an empty
// chair that leads to the hiring list. Its FrontOfficeCoachesScreen class
// fills it.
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
                text: Translations.get("coaches_find_button")
                color: Theme.primary
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.clicked() }
            }
        }
        FrontOfficeCoachCellLayout { objectName: section.cardName; width: parent.width; visible: false }
        Card {
            objectName: section.emptyName
            signal clicked()
            width: parent.width
            height: 72
            border.width: 1
            border.color: Theme.divider
            color: emptyArea.pressed ? Theme.primarySoft : "transparent"
            AppText {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingL
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Translations.get("coaches_empty_job")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
            }
            MouseArea { id: emptyArea; anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("coaches_title")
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
                JobSection { titleKey: "coaches_leader"; cardName: "LeaderCoachCard"; emptyName: "EmptyLeaderCard"; pickName: "PickLeaderButton" }
                JobSection { titleKey: "coaches_pitching"; cardName: "PitchingCoachCard"; emptyName: "EmptyPitchingCard"; pickName: "PickPitchingButton" }
                JobSection { titleKey: "coaches_batting"; cardName: "BattingCoachCard"; emptyName: "EmptyBattingCard"; pickName: "PickBattingButton" }
                JobSection { titleKey: "coaches_defense"; cardName: "DefenseCoachCard"; emptyName: "EmptyDefenseCard"; pickName: "PickDefenseButton" }
            }
        }
    }
}

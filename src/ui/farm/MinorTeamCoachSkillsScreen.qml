import QtQuick
import XB.Ui

// The farm coach's skills. Its MinorTeamCoachSkillsScreen class fills it.
ScreenLayout {
    id: screen
    property Component cellTemplate: Component { MinorCoachSkillCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("minor_team_coach_skills_title")
    }

    Rectangle {
        id: band
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        color: Theme.card
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        Rectangle {
            id: badge
            objectName: "SubToolbar"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: Theme.text
            BadgeGlyph { anchors.centerIn: parent; width: 22; height: 22; kind: "star"; color: Theme.card }
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            SectionHeader { text: Translations.get("minor_team_coach_skills_progress") }
            AppText { objectName: "SkillsUnlockProgressLabel"; font.pixelSize: Theme.fontBody; font.weight: Font.Bold }
        }
    }

    Flickable {
        anchors.top: band.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: rows.height + 2 * Theme.spacingL
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: rows
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: screen.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }

    ConfirmPopup {
        objectName: "ConfirmPopup"
        confirmText: Translations.get("minor_team_coach_skills_upgrade")
    }
}

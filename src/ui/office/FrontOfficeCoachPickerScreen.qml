import QtQuick
import XB.Ui

// The candidates for a job of the front office, the club's training points
// and new candidates for a price. Its FrontOfficeCoachPickerScreen class
// fills it.
ScreenLayout {
    id: screen
    property Component cellTemplate: Component { MinorTeamCoachCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("coaches_picker_title")
    }

    Rectangle {
        id: points
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56
        color: Theme.card
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            SectionHeader { text: Translations.get("minor_team_coaches_points") }
            AppText {
                objectName: "TrainingPointsLabel"
                color: Theme.primary
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.ExtraBold
            }
        }
        AppButton {
            objectName: "RefreshButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            style: "quiet"
            text: Translations.get("minor_team_coaches_refresh")
        }
    }

    Flickable {
        anchors.top: points.bottom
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
        objectName: "ConfirmDialog"
        confirmText: Translations.get("coaches_hire_button")
    }
    ConfirmPopup {
        objectName: "RefreshConfirmPopup"
        title: Translations.get("minor_team_coaches_refresh")
    }
}

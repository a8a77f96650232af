import QtQuick
import XB.Ui

// The draft scouts one can hire: their cards with biography and price, the
// club's training points, and a paid refresh of the list.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("draft_scouts_available_title")
    }

    Rectangle {
        id: pointsBar
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 52
        color: Theme.card
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        AppText {
            objectName: "TrainingPointsLabel"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            font.weight: Font.Bold
        }
        AppText {
            objectName: "RefreshButton"
            signal clicked()
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.get("draft_scouts_refresh_button")
            color: Theme.primary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.clicked() }
        }
    }

    Flickable {
        id: scroll
        anchors.top: pointsBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: list.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: list
            objectName: "Content"
            property Component cellTemplate: Component {
                DraftScoutCellLayout { showsSkillFigures: false; width: list.width }
            }
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }

    ConfirmPopup {
        objectName: "ConfirmPopup"
        confirmText: Translations.get("draft_scouts_hire_button")
    }
    ConfirmPopup {
        objectName: "RefreshConfirmPopup"
        title: Translations.get("draft_scouts_refresh_title")
        confirmText: Translations.get("draft_scouts_refresh_button")
    }
}

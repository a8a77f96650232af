import QtQuick
import XB.Ui

// The archaeologists one can hire (or the heroes who can lead), with their
// prices, the club's training points and a paid new list.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("expeditions_hire_title")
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
            text: Translations.get("expeditions_refresh_button")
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
            property Component cellTemplate: Component { ArcheologistCell {} }
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }

    ConfirmPopup {
        objectName: "ConfirmPopup"
        confirmText: Translations.get("expeditions_hire_button")
    }
    ConfirmPopup {
        objectName: "RefreshConfirmPopup"
        title: Translations.get("expeditions_refresh_title")
        confirmText: Translations.get("expeditions_refresh_button")
    }
}

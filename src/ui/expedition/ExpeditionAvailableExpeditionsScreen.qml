import QtQuick
import XB.Ui

// The destinations on offer; a tap opens its budgets and starting morale.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("expeditions_available_title")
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
            property Component cellTemplate: Component { AvailableExpeditionCell {} }
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }

    GamePopup {
        objectName: "ExpeditionDetailsDialog"
        AppText {
            objectName: "ExpeditionDetailsDifficulty"
            width: parent.width
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            width: parent.width
            text: Translations.get("expeditions_budget_title")
            font.weight: Font.Bold
        }
        Column {
            objectName: "DetailsOptionCells"
            width: parent.width
            spacing: Theme.spacingS
            ExpeditionOptionCell { objectName: "DetailsOptionCell0" }
            ExpeditionOptionCell { objectName: "DetailsOptionCell1" }
            ExpeditionOptionCell { objectName: "DetailsOptionCell2" }
        }
        Row {
            width: parent.width
            AppText {
                width: parent.width - moraleLabel.width
                text: Translations.get("expeditions_starting_morale")
                font.weight: Font.Bold
            }
            AppText {
                id: moraleLabel
                objectName: "DetailsMoraleLabel"
                font.weight: Font.Bold
                color: Theme.primary
            }
        }
        FillBar {
            objectName: "DetailsMoraleProgressBar"
            width: parent.width
            height: 10
            fillColor: Theme.success
        }
        AppText {
            objectName: "TouristToast"
            width: parent.width
            visible: text.length > 0
            color: Theme.textSecondary
            font.italic: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: "ValidateExpeditionButton"
            width: parent.width
            text: Translations.get("expeditions_validate")
        }
    }
}

import QtQuick
import XB.Ui

// The plays the team has learned from, attack first, with their success rate.
ScreenLayout {
    property Component strategyCellTemplate: Component { StrategyDashboardCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("strategies_dashboard_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + Theme.spacingXl
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingS
            Item {
                width: parent.width
                height: 20
                SectionHeader { anchors.left: parent.left; text: Translations.get("strategies_dashboard_plays") }
                SectionHeader { anchors.right: parent.right; text: Translations.get("strategies_dashboard_rate") }
            }
            Column {
                objectName: "Content"
                width: parent.width
                spacing: Theme.spacingS
            }
        }
    }
    EmptyMessage {
        objectName: "EmptyView"
        visible: false
        text: Translations.get("strategies_dashboard_empty")
    }
}

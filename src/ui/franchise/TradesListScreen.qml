import QtQuick
import XB.Ui

// The pending offers of computer clubs, one card each.
ScreenLayout {
    id: screen
    property Component cellTemplate: Component { TradeCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("trade_offers_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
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
}

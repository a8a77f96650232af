import QtQuick
import XB.Ui

// The bullpen: one roster row per pitcher who can come in.
GameBottomSheet {
    property Component lineupCellTemplate: Component { LineupCellLayout {} }
    title: Translations.get("game_bullpen_title")
    LineupHeaderLayout { objectName: "LineupHeaderCell"; pitchers: true }
    Flickable {
        width: parent.width
        height: Math.min(bullpenRows.implicitHeight, 420)
        contentHeight: bullpenRows.implicitHeight
        clip: true
        Column {
            id: bullpenRows
            objectName: "BullpenContent"
            width: parent.width
            spacing: Theme.spacingS
        }
    }
}

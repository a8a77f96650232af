import QtQuick
import XB.Ui

// The tower: the floor's opponent over its city, the help line, the tower
// money, the mode's lines, and the bonus sheet and panels above them.
MpModeScreenLayout {
    title: Translations.get("mp_dashboard_tower")
    toolbarActions: [
        ToolbarAction { objectName: "RewardsButton"; label: "★" }
    ]

    MpTowerLevelCard {}
    Rectangle {
        width: parent.width
        height: help.implicitHeight + 2 * Theme.spacingM
        radius: Theme.radiusS
        color: Theme.primarySoft
        AppText {
            id: help
            objectName: "HelpLabel"
            x: Theme.spacingM
            width: parent.width - 2 * Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.primary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
    }
    MpTowerPurse {}
    MpModeStatusCard {
        showsRank: false
        playText: Translations.get("tower_play")
    }

    overlays: [
        MpTowerBonusSheet {},
        MpTowerMoneyPanel {},
        MpTowerBonusPanel {}
    ]
}

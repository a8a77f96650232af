import QtQuick
import XB.Ui

// Ballpark battles: the user's ballpark, its buildings, and the battle.
MpModeScreenLayout {
    title: Translations.get("mp_ballparks_title")

    MpBallparkHeaderCard {}
    SectionHeader { text: Translations.get("mp_ballpark_buildings_title") }
    MpBallparkBuildingRow { objectName: "BuildingCell0"; buildingId: 0; glyph: "⌂"; accent: Theme.primary }
    MpBallparkBuildingRow { objectName: "BuildingCell1"; buildingId: 1; glyph: "♥"; accent: Theme.danger }
    MpBallparkBuildingRow { objectName: "BuildingCell2"; buildingId: 2; glyph: "◉"; accent: Theme.success }
    SectionHeader { text: Translations.get("mp_ballpark_battle_title") }
    MpBallparkBattleCard {}

    overlays: [
        MpBallparkUpgradePanel { objectName: "UpgradeSheet" },
        MpBallparkOpponentsList { objectName: "OpponentsPopup" }
    ]
}

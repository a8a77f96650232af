import QtQuick
import XB.Ui

// The league's ballparks ranked on six measures, one tab each.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("stadium_rankings_title")
    }

    StadiumTabStrip {
        id: tabs
        objectName: "TabStrip"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        labels: Translations.array("ranking_stadium_teams")
    }

    ListView {
        id: list
        objectName: "Content"
        signal rowTapped(int row)
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        delegate: StadiumRankingRow {
            objectName: "StadiumRankingRow_" + index
            width: ListView.view.width
            label: modelData.label
            record: modelData.record
            logo: modelData.logo
            teamColor: modelData.teamColor
            isPlayerTeam: modelData.isPlayerTeam
            isOdd: modelData.isOdd
            onClicked: list.rowTapped(index)
        }
    }

    StadiumRenameDialog { objectName: "StadiumRenameDialog" }

    GenericStringPickerPopup { objectName: "ClickSelectionPopup" }
}

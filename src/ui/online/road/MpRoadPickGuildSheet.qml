import QtQuick
import XB.Ui

// The road trip's target: a tag typed in, one of the guilds last played, or
// the guild directory; the admin may also ping the target's members.
GameBottomSheet {
    id: sheet
    property QtObject controller
    title: Translations.get("mp_road_pick_title")
    AppTextField {
        objectName: "PickTagField"
        width: parent.width
        placeholderText: Translations.get("mp_road_guild_tag_hint")
    }
    Row {
        objectName: "PingRow"
        width: parent.width
        AppText {
            width: parent.width - ping.width
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: Translations.get("mp_road_pick_ping")
        }
        AppSwitch { id: ping; objectName: "PingToggle" }
    }
    SectionHeader { width: parent.width; visible: pickHistory.count > 0; text: Translations.get("mp_road_pick_history") }
    Repeater {
        id: pickHistory
        objectName: "PickHistoryList"
        model: []
        MpGuildRow {
            required property int index
            required property var modelData
            objectName: "PickHistoryCell_" + index
            width: parent.width
            entry: modelData
            onTapped: if (sheet.controller) sheet.controller.OnHistoryCellClick(index)
        }
    }
    AppButton { objectName: "PickValidateButton"; width: parent.width; text: Translations.get("mp_road_pick_validate") }
    AppButton { objectName: "PickGuildsListButton"; width: parent.width; style: "quiet"; text: Translations.get("mp_road_pick_directory") }
}

import QtQuick
import XB.Ui

// A guild of the directory: who it is, and the join or attack action.
GamePopup {
    id: popup
    TeamLogo {
        objectName: "GuildLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72; height: 72
    }
    AppText {
        objectName: "GuildName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
    }
    AppButton {
        objectName: "GuildTagButton"
        anchors.horizontalCenter: parent.horizontalCenter
        style: "secondary"
    }
    Grid {
        width: parent.width
        columns: 2
        rowSpacing: Theme.spacingS
        AppText { width: parent.width / 2; color: Theme.textSecondary; text: Translations.get("mp_road_guild_members") }
        AppText { objectName: "GuildMembers"; width: parent.width / 2; horizontalAlignment: Text.AlignRight; font.weight: Font.Bold }
        AppText { width: parent.width / 2; color: Theme.textSecondary; text: Translations.get("mp_road_guild_level") }
        AppText { objectName: "GuildLevel"; width: parent.width / 2; horizontalAlignment: Text.AlignRight; font.weight: Font.Bold }
        AppText { width: parent.width / 2; color: Theme.textSecondary; text: Translations.get("mp_road_guild_franchise") }
        AppText { objectName: "GuildFranchise"; width: parent.width / 2; horizontalAlignment: Text.AlignRight; font.weight: Font.Bold }
    }
    AppText {
        objectName: "GuildTitles"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: ColorUtils.leagueGoldColor
        font.weight: Font.Bold
    }
    AppButton { objectName: "JoinButton"; width: parent.width; text: Translations.get("mp_road_guild_join") }
    AppButton { objectName: "AttackButton"; width: parent.width; text: Translations.get("mp_road_guild_attack") }
}

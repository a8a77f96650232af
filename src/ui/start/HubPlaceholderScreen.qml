import QtQuick
import XB.Ui

// The club at the door of its first season.
ScreenLayout {
    color: Theme.background
    ScreenToolbar {
        id: toolbar
        showBack: false
        title: Translations.get("tab_next_game")
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXl
        spacing: Theme.spacingL
        TeamLogo {
            objectName: "HubTeamLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 128
        }
        AppText {
            objectName: "HubTeamName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("next_game_placeholder")
        }
    }
}

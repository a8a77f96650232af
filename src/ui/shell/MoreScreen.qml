import QtQuick
import XB.Ui

// The More tab: the game's own pages first, then the community and the
// studio's other games.
ScreenLayout {
    id: screen

    component Group: Card {
        default property alias rows: groupColumn.data
        width: parent.width
        height: groupColumn.implicitHeight + 2 * Theme.spacingXs
        Column {
            id: groupColumn
            x: Theme.spacingXs
            y: Theme.spacingXs
            width: parent.width - 2 * Theme.spacingXs
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("more_title")
    }
    Flickable {
        objectName: "ScrollView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: content.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            SectionHeader { text: Translations.get("more_section_game") }
            Group {
                ShellRow { objectName: "HelpButton"; mark: "?"; title: Translations.get("more_help"); hint: Translations.get("more_help_hint") }
                ShellRow { objectName: "BeginnerGuideButton"; mark: "1"; accent: Theme.success; title: Translations.get("more_beginner_guide"); hint: Translations.get("more_beginner_guide_hint") }
                ShellRow { objectName: "WhatsNewButton"; mark: "N"; accent: Theme.caution; title: Translations.get("more_whats_new"); hint: Translations.get("more_whats_new_hint") }
                ShellRow { objectName: "NewsletterButton"; mark: "@"; accent: Theme.accent; title: Translations.get("more_newsletter"); hint: Translations.get("more_newsletter_hint") }
                ShellRow { objectName: "SettingsButton"; mark: "S"; accent: Theme.textSecondary; title: Translations.get("more_settings"); hint: Translations.get("more_settings_hint") }
                ShellRow { objectName: "MainMenuButton"; icon: "tab_next_game"; accent: Theme.dark ? "#3A5A9A" : Theme.header; title: Translations.get("more_main_menu"); hint: Translations.get("more_main_menu_hint") }
            }
            SectionHeader { text: Translations.get("more_section_community") }
            Group {
                ShellRow { objectName: "DiscordButton"; mark: "DC"; accent: "#5865F2"; title: Translations.get("more_discord") }
                ShellRow { objectName: "RedditButton"; mark: "R"; accent: "#FF5700"; title: Translations.get("more_reddit") }
                ShellRow { objectName: "TwitterButton"; mark: "X"; accent: Theme.dark ? "#3D4A63" : "#1B2333"; title: Translations.get("more_twitter") }
                ShellRow { objectName: "FacebookButton"; mark: "f"; accent: "#1877F2"; title: Translations.get("more_facebook") }
                ShellRow { objectName: "InstagramButton"; mark: "IG"; accent: "#C13584"; title: Translations.get("more_instagram") }
                ShellRow { objectName: "NewsletterPageButton"; mark: "W"; accent: Theme.primary; title: Translations.get("more_newsletter_page") }
                ShellRow { objectName: "RateGameButton"; icon: "checkmark"; accent: Theme.success; title: Translations.get("more_rate") }
            }
            SectionHeader { text: Translations.get("more_section_apps") }
            Group {
                ShellRow { objectName: "SteamButton"; mark: "PC"; accent: Theme.dark ? "#3A5A9A" : Theme.header; title: Translations.get("more_steam") }
                ShellRow { objectName: "XbkButton"; mark: "BK"; accent: Theme.caution; title: Translations.get("more_xbk") }
                ShellRow { objectName: "XfButton"; mark: "FB"; accent: Theme.field; title: Translations.get("more_xf") }
                ShellRow { objectName: "XhButton"; mark: "HK"; accent: Theme.primary; title: Translations.get("more_xh") }
                ShellRow { objectName: "XeButton"; mark: "RC"; accent: Theme.danger; title: Translations.get("more_xe") }
            }
            Row {
                spacing: Theme.spacingS
                anchors.horizontalCenter: parent.horizontalCenter
                AppButton { objectName: "AboutButton"; style: "quiet"; text: Translations.get("more_about") }
            }
        }
    }
    BottomView {
        id: bottomBar
        objectName: "BottomView"
        selectedIndex: 4
    }
}

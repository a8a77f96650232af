import QtQuick
import XB.Ui

// The app's name, version and the maker's pages.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("about_title")
    }
    Column {
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingXxl
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingL

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96; height: 96; radius: 28
            color: Theme.header
            border.color: Theme.accent
            border.width: 3
            AppText {
                anchors.centerIn: parent
                text: "XB"
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.ExtraBold
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.get("about_tagline")
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            objectName: "VersionLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
        }
        Card {
            width: parent.width
            height: links.implicitHeight + 2 * Theme.spacingXs
            Column {
                id: links
                x: Theme.spacingXs
                y: Theme.spacingXs
                width: parent.width - 2 * Theme.spacingXs
                ShellRow { objectName: "TermsButton"; mark: "T"; title: Translations.get("about_terms") }
                ShellRow { objectName: "PrivacyPolicyButton"; mark: "P"; accent: Theme.success; title: Translations.get("about_privacy") }
                ShellRow { objectName: "WhatsNewButton"; mark: "DC"; accent: "#5865F2"; title: Translations.get("about_community") }
                ShellRow { objectName: "LicensesButton"; mark: "©"; accent: Theme.disabled; title: Translations.get("about_licenses") }
            }
        }
    }
}

import QtQuick
import XB.Ui

// Joining the online modes: what the device is about to create, and the join button.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_login_title")
    }
    Column {
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingXl
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingL

        Card {
            width: parent.width
            height: intro.implicitHeight + 2 * Theme.spacingXl
            Column {
                id: intro
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                Rectangle {
                    width: 56; height: 56; radius: 28
                    color: Theme.primarySoft
                    AppText {
                        anchors.centerIn: parent
                        text: "★"
                        color: Theme.primary
                        font.pixelSize: Theme.fontTitle
                    }
                }
                AppText {
                    width: parent.width
                    text: Translations.get("mp_login_header")
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    width: parent.width
                    text: Translations.get("mp_login_hint")
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                    lineHeight: 1.2
                }
            }
        }
        Item {
            objectName: "JoinButtonCanvas"
            width: parent.width
            height: joinButton.height
            AppButton {
                id: joinButton
                objectName: "JoinButton"
                width: parent.width
                text: Translations.get("mp_login_join")
            }
        }
    }
    MpLoadingLayer {}
}

import QtQuick
import XB.Ui

// The newsletter sign-up: one address field and its button.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("newsletter_title")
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
            height: form.implicitHeight + 2 * Theme.spacingXl
            Column {
                id: form
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                Rectangle {
                    width: 56; height: 56; radius: 28
                    color: Theme.primarySoft
                    AppText {
                        anchors.centerIn: parent
                        text: "@"
                        color: Theme.primary
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                    }
                }
                AppText {
                    width: parent.width
                    text: Translations.get("newsletter_header")
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    width: parent.width
                    text: Translations.get("newsletter_hint")
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                    lineHeight: 1.2
                }
                AppTextField {
                    objectName: "EmailField"
                    width: parent.width
                    placeholderText: Translations.get("newsletter_email_placeholder")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                }
                AppButton {
                    objectName: "ValidateButton"
                    width: parent.width
                    text: Translations.get("newsletter_validate")
                }
                AppText {
                    width: parent.width
                    text: Translations.get("newsletter_privacy")
                    wrapMode: Text.WordWrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
    }
    // Above everything while the server answers.
    Item {
        objectName: "LoadingLayout"
        anchors.fill: parent
        visible: false
        z: 10
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: 96; height: 96
            radius: Theme.radiusL
            Rectangle {
                anchors.centerIn: parent
                width: 40; height: 40; radius: 20
                color: "transparent"
                border.width: 4
                border.color: Theme.primary
                RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
                Rectangle { width: 12; height: 12; radius: 6; color: Theme.card; x: 28; y: 0 }
            }
        }
    }
}

import QtQuick
import XB.Ui

// Duzevuridi's series, in three pages that fade into one another: her first
// words, the choice, then the record with her comment.
ScreenLayout {
    id: screen
    color: Theme.header

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_duzevuridi")
    }

    // Her mark: a ring of the ledger's gold behind every page.
    Item {
        id: seal
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingXxl
        width: 132; height: 132
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Theme.accent
            opacity: 0.8
        }
        Rectangle {
            anchors.centerIn: parent
            width: 104; height: 104; radius: 52
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
            AppText {
                anchors.centerIn: parent
                text: "D"
                color: Theme.accent
                font.pixelSize: 52
                font.weight: Font.ExtraBold
            }
        }
    }
    AppText {
        id: speaker
        anchors.top: seal.bottom
        anchors.topMargin: Theme.spacingM
        anchors.horizontalCenter: parent.horizontalCenter
        text: Translations.get("duzevuridi_speaker")
        color: Theme.accent
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
        font.letterSpacing: 3
        font.capitalization: Font.AllUppercase
    }

    Item {
        id: pages
        anchors.top: speaker.bottom
        anchors.topMargin: Theme.spacingXl
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL

        Column {
            objectName: "FirstDialogPage"
            width: parent.width
            spacing: Theme.spacingXl
            visible: false
            opacity: 0
            Card {
                width: parent.width
                height: dialogText.implicitHeight + 2 * Theme.spacingXl
                AppText {
                    id: dialogText
                    objectName: "FirstDialogText"
                    x: Theme.spacingXl
                    y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    textFormat: Text.StyledText
                    font.pixelSize: Theme.fontBody
                    font.italic: true
                    lineHeight: 1.3
                }
            }
            AppButton {
                objectName: "ContinueButton"
                width: parent.width
                text: Translations.get("duzevuridi_continue")
            }
        }

        Column {
            objectName: "ChoicePage"
            width: parent.width
            spacing: Theme.spacingM
            visible: false
            opacity: 0
            Card {
                width: parent.width
                height: choice.implicitHeight + 2 * Theme.spacingXl
                Column {
                    id: choice
                    x: Theme.spacingXl
                    y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingS
                    AppText {
                        width: parent.width
                        text: Translations.get("duzevuridi_choice_title")
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        width: parent.width
                        text: Translations.get("duzevuridi_choice_hint")
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                        lineHeight: 1.2
                    }
                }
            }
            AppButton {
                objectName: "AcceptButton"
                width: parent.width
                text: Translations.get("duzevuridi_accept")
            }
            AppButton {
                objectName: "RefuseButton"
                width: parent.width
                style: "secondary"
                text: Translations.get("duzevuridi_refuse")
            }
        }

        Column {
            objectName: "RecordPage"
            width: parent.width
            spacing: Theme.spacingL
            visible: false
            opacity: 0
            Card {
                width: parent.width
                height: record.implicitHeight + 2 * Theme.spacingXl
                Column {
                    id: record
                    x: Theme.spacingXl
                    y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingS
                    SectionHeader {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Translations.get("duzevuridi_record_caption")
                    }
                    AppText {
                        objectName: "DuzevuridiRecord"
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.ExtraBold
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    AppText {
                        objectName: "AmbiantText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        font.italic: true
                        color: Theme.textSecondary
                        lineHeight: 1.25
                    }
                }
            }
            AppButton {
                objectName: "RetryButton"
                width: parent.width
                visible: false
                text: Translations.get("duzevuridi_retry")
            }
        }
    }
}

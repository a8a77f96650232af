import QtQuick
import XB.Ui

// The rival club in its colours over its city, the head-to-head numbers, and
// the rival's secrets as the user finds them.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("rivalry_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: content.implicitHeight + Theme.spacingXl
        clip: true

        Column {
            id: content
            width: parent.width
            spacing: Theme.spacingL

            Item {
                width: parent.width
                height: 196
                clip: true
                Rectangle { anchors.fill: parent; color: Theme.header }
                Image {
                    objectName: "TeamHeaderImage"
                    anchors.fill: parent
                    sourceSize: Qt.size(width, height)
                    fillMode: Image.PreserveAspectCrop
                    opacity: 0.55
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.7) }
                    }
                }
                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    Image {
                        objectName: "TeamHeaderLogo"
                        width: 76; height: 76
                        sourceSize: Qt.size(152, 152)
                        smooth: true
                        mipmap: true
                    }
                    AppText {
                        text: Translations.get("rivalry_overline")
                        color: Theme.accent
                        font.pixelSize: Theme.fontOverline
                        font.weight: Font.Bold
                        font.letterSpacing: 2
                    }
                    AppText {
                        objectName: "TeamName"
                        width: parent.width
                        color: "#FFFFFF"
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: 88
                Row {
                    id: numbers
                    anchors.fill: parent
                    Repeater {
                        model: [
                            { name: "TeamRecordLabel", caption: Translations.get("rivalry_record_caption") },
                            { name: "LeveLabel", caption: Translations.get("rivalry_level_caption") },
                            { name: "ReputationLabel", caption: Translations.get("rivalry_reputation_caption") }
                        ]
                        Item {
                            required property var modelData
                            required property int index
                            width: numbers.width / 3
                            height: numbers.height
                            Rectangle {
                                visible: index > 0
                                width: 1; height: parent.height - 2 * Theme.spacingL
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.divider
                            }
                            Column {
                                anchors.centerIn: parent
                                width: parent.width - Theme.spacingM
                                spacing: Theme.spacingXs
                                AppText {
                                    objectName: modelData.name
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    font.pixelSize: Theme.fontHeadline
                                    font.weight: Font.ExtraBold
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Theme.fontLabel
                                }
                                AppText {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData.caption
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontCaption
                                }
                            }
                        }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: secrets.implicitHeight + Theme.spacingM
                Column {
                    id: secrets
                    width: parent.width
                    Item {
                        width: parent.width
                        height: 48
                        SectionHeader {
                            x: Theme.spacingL
                            anchors.verticalCenter: parent.verticalCenter
                            text: Translations.get("rivalry_secrets_title")
                        }
                        AppText {
                            objectName: "UnlockedSecretsLabel"
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spacingL
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.accent
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.Bold
                        }
                    }
                    Column {
                        objectName: "ListCells"
                        width: parent.width
                        Repeater {
                            model: 7
                            RivalrySecretCell {}
                        }
                    }
                }
            }

            AppButton {
                objectName: "DuzevuridiButton"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                style: "secondary"
                text: Translations.get("rivalry_duzevuridi")
            }
        }
    }
}

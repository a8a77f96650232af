import QtQuick
import XB.Ui

// One international scout: his continent, his record, his way to the next
// level, his story, and the sheet that renames him.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("international_scout_title")
        Rectangle {
            objectName: "EditButton"
            signal clicked()
            width: editLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, editArea.pressed ? 0.30 : 0.16)
            AppText {
                id: editLabel
                anchors.centerIn: parent
                text: Translations.get("scout_edit_button")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
            MouseArea { id: editArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    Flickable {
        id: scroll
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroll.width
            spacing: Theme.spacingL

            Item {
                width: parent.width
                height: 168
                Image {
                    objectName: "HeaderImage"
                    anchors.fill: parent
                    sourceSize: Qt.size(824, 336)
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.2; color: "transparent" }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.65) }
                    }
                }
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingL
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.spacingM
                    spacing: 2
                    AppText {
                        objectName: "ScoutName"
                        width: parent.width
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                    }
                    Row {
                        spacing: Theme.spacingS
                        AppText {
                            objectName: "ScoutSubtitle"
                            anchors.verticalCenter: parent.verticalCenter
                            color: "white"
                            opacity: 0.85
                            font.weight: Font.DemiBold
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            Repeater {
                                model: 5
                                AppText {
                                    required property int index
                                    objectName: "Star" + index
                                    text: "\u2605"
                                    color: Theme.accent
                                    font.pixelSize: 16
                                }
                            }
                        }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: 76
                Row {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingL
                    AppText {
                        objectName: "StatsScoutedProspects"
                        width: (parent.width - Theme.spacingL) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "StatsPickedProspects"
                        width: (parent.width - Theme.spacingL) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        font.weight: Font.Bold
                    }
                }
            }

            ScoutProgressCard {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
            }

            AppButton {
                objectName: "TrainingButton"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                text: Translations.get("scout_train_button")
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: bio.height + 2 * Theme.spacingL
                AppText {
                    id: bio
                    objectName: "ScoutBio"
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    lineHeight: 1.2
                    color: Theme.textSecondary
                }
            }
        }
    }

    PlayerTrainingDialog { objectName: "TrainingDialog" }
    GameBottomSheet {
        objectName: "EditDialog"
        AppText {
            objectName: "EditDialogTitle"
            width: parent.width
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppTextField { objectName: "NameField"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("scout_name_placeholder") }
        AppTextField { objectName: "NicknameField"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("scout_nickname_placeholder") }
        AppTextField { objectName: "BioField"; width: parent.width; maximumLength: 280; placeholderText: Translations.get("scout_bio_placeholder") }
        AppButton { objectName: "ValidateEditButton"; width: parent.width; text: Translations.get("scout_save_button") }
    }
}

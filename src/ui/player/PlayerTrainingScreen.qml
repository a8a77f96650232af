import QtQuick
import XB.Ui

// One player's training: the club's points and the player's level above a
// card per kind of training, the sixth-star card when it is offered, the
// sheet that confirms a step and the popup of a first star. Its
// PlayerTrainingScreen class fills them.
ScreenLayout {
    id: screen

    property Component spacerTemplate: Component { Item { width: 1; height: Theme.spacingXs } }
    property Component playerTrainingCardTemplate: Component {
        Card {
            width: parent ? parent.width : 0
            height: Math.max(96, details.implicitHeight + 2 * Theme.spacingL)
            Column {
                id: details
                anchors.left: parent.left
                anchors.right: trainArea.left
                anchors.top: parent.top
                anchors.margins: Theme.spacingL
                spacing: Theme.spacingS
                AppText {
                    objectName: "TitleLabel"
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                TrainingStars { objectName: "TrainingStars"; starSize: 20 }
                AppText {
                    objectName: "NoTrainingLabel"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                }
            }
            Item {
                id: trainArea
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 124
                height: Theme.touchTarget
                AppText {
                    anchors.centerIn: parent
                    visible: !trainButton.visible
                    text: Translations.get("training_maxed")
                    color: Theme.success
                    font.weight: Font.Bold
                }
                Rectangle {
                    id: trainButton
                    objectName: "TrainButton"
                    property bool enabled: true
                    signal clicked()
                    anchors.fill: parent
                    radius: height / 2
                    opacity: enabled ? 1 : 0.45
                    color: trainMouse.pressed ? Theme.primaryPressed : Theme.primary
                    AppText {
                        objectName: "TrainButtonText"
                        anchors.centerIn: parent
                        color: Theme.textOnPrimary
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                    }
                    MouseArea { id: trainMouse; anchors.fill: parent; enabled: trainButton.enabled; onClicked: trainButton.clicked() }
                    PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
                }
            }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("training_title")
        Rectangle {
            objectName: "EpicSkillsButton"
            signal clicked()
            width: epicLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, epicArea.pressed ? 0.30 : 0.16)
            AppText {
                id: epicLabel
                anchors.centerIn: parent
                text: Translations.get("training_epic_skills")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
            MouseArea { id: epicArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    Rectangle {
        id: summary
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 96
        color: Theme.header
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingXxl
            Column {
                spacing: 2
                AppText {
                    objectName: "TrainingPointsLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.accent
                    font.pixelSize: Theme.fontDisplay
                    font.weight: Font.ExtraBold
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Translations.get("training_points_caption")
                    color: Theme.textOnHeader
                    opacity: 0.8
                    font.pixelSize: Theme.fontCaption
                }
            }
            Rectangle { width: 1; height: 48; color: Qt.rgba(1, 1, 1, 0.2); anchors.verticalCenter: parent.verticalCenter }
            AppText {
                objectName: "LevelLabel"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
        }
    }

    Flickable {
        anchors.top: summary.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.spacingL
        bottomMargin: tutorial.coveredHeight
        clip: true
        Column {
            id: content
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingS
            Card {
                objectName: "SixthStarCard"
                visible: false
                width: parent.width
                height: 150
                color: Theme.primarySoft
                Column {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    Row {
                        spacing: Theme.spacingS
                        TrainingStar { width: 24; height: 24 }
                        AppText {
                            text: Translations.get("training_sixth_star_title")
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.Bold
                        }
                    }
                    AppText {
                        objectName: "SixthStarHint"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                    }
                    AppButton {
                        objectName: "SixthStarValidateButton"
                        width: parent.width
                        height: 40
                        text: Translations.get("training_sixth_star_validate")
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "TutorialDialogCursor"
        visible: false
        width: 18; height: 18; radius: 9
        color: Theme.accent
        x: parent.width - 80
        y: summary.y + summary.height + 64
    }

    PlayerTrainingDialog { objectName: "TrainingDialog" }

    GamePopup {
        objectName: "LevelUpDialog"
        title: Translations.get("training_level_up_title")
        AppText {
            objectName: "LevelUpPlayerName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        TrainingStars {
            objectName: "LevelUpPlayerStars"
            anchors.horizontalCenter: parent.horizontalCenter
            starSize: 30
        }
        AppButton { objectName: "LevelUpCloseButton"; width: parent.width; text: Translations.get("training_level_up_close") }
    }
    TutorialView { id: tutorial; objectName: "TutorialView"; stepIds: [4, 5] }
}

import QtQuick
import XB.Ui

// The crew's news: the pending story, the crew's morale and the choices;
// after the answer its outcome and Continue.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("expeditions_title")
    }

    Flickable {
        id: scroll
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: page.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            Card {
                width: parent.width
                height: morale.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: morale
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    Row {
                        width: parent.width
                        AppText {
                            width: parent.width - moraleLabel.width
                            text: Translations.get("expeditions_morale")
                            font.weight: Font.Bold
                        }
                        AppText {
                            id: moraleLabel
                            objectName: "MoraleLabel"
                            font.weight: Font.Bold
                            color: Theme.primary
                        }
                    }
                    FillBar {
                        objectName: "MoraleProgressBar"
                        width: parent.width
                        height: 10
                        fillColor: Theme.success
                    }
                }
            }

            Card {
                width: parent.width
                height: story.implicitHeight + 2 * Theme.spacingXl
                Column {
                    id: story
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXl
                    spacing: Theme.spacingM
                    AppText {
                        objectName: "StoryTitle"
                        width: parent.width
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        objectName: "StoryText"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        lineHeight: 1.25
                    }
                }
            }

            Column {
                objectName: "ChoicesContent"
                property Component choiceTemplate: Component {
                    AppButton {
                        width: parent ? parent.width : 0
                        style: "secondary"
                    }
                }
                width: parent.width
                spacing: Theme.spacingS
            }

            AppButton {
                objectName: "ContinueButton"
                width: parent.width
                visible: false
                text: Translations.get("expeditions_continue")
            }
        }
    }

    GamePopup {
        id: death
        objectName: "DeathPopup"
        property string hint
        AppText {
            objectName: "DeathHint"
            width: parent.width
            text: death.hint
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: "DeathCloseButton"
            width: parent.width
            text: Translations.get("expeditions_failure_title_close")
        }
    }
}

import QtQuick
import XB.Ui

// The international scouts: the quality they look for, one card per
// continent, and the decision sheet of a scout who waits.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("international_scouting_title")
    }

    Flickable {
        id: scroll
        objectName: "ScoutingScrollView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            Card {
                width: parent.width
                height: levels.height + 2 * Theme.spacingL
                Column {
                    id: levels
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("international_min_level_title") }
                    AppText {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                        text: Translations.get("international_min_level_hint")
                    }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingS
                        Repeater {
                            model: ["international_min_level_low", "international_min_level_medium",
                                    "international_min_level_high"]
                            Rectangle {
                                id: levelButton
                                required property int index
                                required property string modelData
                                objectName: "MinLevelButton" + index
                                signal clicked()
                                width: parent ? (parent.width - 2 * Theme.spacingS) / 3 : 0
                                height: 40
                                radius: 20
                                color: Theme.primary
                                opacity: 0.5
                                Row {
                                    anchors.centerIn: parent
                                    spacing: Theme.spacingXs
                                    Icon {
                                        objectName: levelButton.index === 2 ? "MaxLevelLock" : ""
                                        visible: levelButton.index === 2
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "lock"
                                        width: 16; height: 16
                                    }
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: Translations.get(levelButton.modelData)
                                        color: Theme.textOnPrimary
                                        font.pixelSize: Theme.fontLabel
                                        font.weight: Font.Bold
                                    }
                                }
                                MouseArea { anchors.fill: parent; onClicked: levelButton.clicked() }
                                PlaySound { soundToPlay: FxManager.CLICK }
                            }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.spacingL
                Repeater {
                    objectName: "ListScoutingCells"
                    model: 0
                    ScoutingCellLayout {
                        required property int index
                        objectName: "ScoutingCell_" + index
                        width: parent ? parent.width : 0
                    }
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "ScoutingTakeDecisionDialog"
        title: Translations.get("international_decision_title")
        AppText {
            objectName: "ScoutName"
            width: parent.width
            color: Theme.textSecondary
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "ProspectName"
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            objectName: "ProspectRating"
            width: parent.width
            color: Theme.primary
            font.weight: Font.Bold
        }
        Row {
            spacing: 2
            Repeater {
                model: 5
                AppText {
                    required property int index
                    objectName: "Star" + index
                    text: "\u2605"
                    color: Theme.accent
                    font.pixelSize: 20
                }
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            text: Translations.get("international_decision_hint")
        }
        Item { width: 1; height: Theme.spacingS }
        AppButton { objectName: "DecisionButton0"; width: parent.width; style: "secondary"; text: Translations.get("international_decision_low") }
        AppButton { objectName: "DecisionButton1"; width: parent.width; style: "secondary"; text: Translations.get("international_decision_medium") }
        AppButton { objectName: "DecisionButton2"; width: parent.width; text: Translations.get("international_decision_high") }
        AppButton { objectName: "CloseButton"; width: parent.width; style: "quiet"; text: Translations.get("international_decision_later") }
    }
}

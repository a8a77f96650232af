import QtQuick
import XB.Ui

// The expedition hub: the museum's pull, the crew's news and the museum's
// pieces, on display or the whole collection.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("expeditions_title")
        AppText {
            objectName: "CrewButton"
            signal clicked()
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.get("expeditions_crew_button")
            color: Theme.textOnHeader
            font.weight: Font.DemiBold
            MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: parent.clicked() }
        }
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
                height: museum.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: museum
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    Row {
                        width: parent.width
                        AppText {
                            width: parent.width - museumValue.width
                            text: Translations.get("expeditions_museum_title")
                            font.weight: Font.Bold
                        }
                        AppText {
                            id: museumValue
                            objectName: "MuseumAttractivenessLabel"
                            color: Theme.textSecondary
                        }
                    }
                    FillBar {
                        objectName: "MuseumAttractivenessProgressBar"
                        width: parent.width
                        height: 10
                        fillColor: Theme.accent
                    }
                }
            }

            Card {
                width: parent.width
                height: status.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: status
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    AppText {
                        objectName: "ExpeditionLabel"
                        width: parent.width
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        objectName: "ExpeditionStatus"
                        width: parent.width
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                    AppButton {
                        objectName: "StoryButton"
                        width: parent.width
                    }
                }
            }

            Item {
                width: parent.width
                height: Math.max(sectionTitle.implicitHeight, sectionButton.implicitHeight)
                AppText {
                    id: sectionTitle
                    objectName: "ArtefactsSectionTitle"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppText {
                    id: sectionButton
                    objectName: "ArtefactsSectionButton"
                    signal clicked()
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.primary
                    font.weight: Font.DemiBold
                    MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: parent.clicked() }
                }
            }

            Card {
                objectName: "ArtefactsEmptyView"
                width: parent.width
                height: emptyText.implicitHeight + 2 * Theme.spacingXl
                AppText {
                    id: emptyText
                    objectName: "ArtefactsEmptyViewText"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingXl
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Column {
                id: content
                objectName: "Content"
                property Component cellTemplate: Component { ExpeditionArtefactCell {} }
                width: parent.width
                spacing: Theme.spacingS
            }
        }
    }

    GamePopup {
        objectName: "RewardPopup"
        title: Translations.get("expeditions_reward_title")
        ExpeditionArtefactCell {
            objectName: "RewardArtefactCell"
            width: parent.width
        }
        AppButton {
            objectName: "RewardCloseButton"
            width: parent.width
            text: Translations.get("expeditions_reward_close")
        }
    }

    GenericStringPickerPopup { objectName: "ArtefactOptionPicker" }
}

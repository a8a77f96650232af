import QtQuick
import XB.Ui

// The ballpark's monuments by section, with the bar of the one being built.
ScreenLayout {
    id: screen
    readonly property string pictures: "qrc:/assets/Pictures/Stadium/"
    readonly property var icons: ["monument_statue", "monument_plaque", "monument_memorabilia",
                                  "monument_exposition", "monument_banner"]

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_stadium_monuments")
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.visible ? bar.top : parent.bottom
        contentHeight: sections.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: sections
            objectName: "ListSections"
            property var model: []
            signal souvenirTapped(int section, int index)
            signal addTapped(int section)
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            Repeater {
                model: sections.model
                Card {
                    id: sectionCard
                    objectName: "SouvenirsSection_" + index
                    property int section: index
                    width: sections.width
                    height: sectionBody.height + 2 * Theme.spacingL
                    Column {
                        id: sectionBody
                        x: Theme.spacingL
                        y: Theme.spacingL
                        width: parent.width - 2 * Theme.spacingL
                        spacing: Theme.spacingS
                        AppText { text: modelData.label; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                        Flow {
                            width: parent.width
                            spacing: Theme.spacingS
                            Repeater {
                                model: modelData.monuments
                                Item {
                                    objectName: "SouvenirCell_" + sectionCard.section + "_" + index
                                    signal clicked()
                                    width: 56; height: 56
                                    onClicked: sections.souvenirTapped(sectionCard.section, index)
                                    Image {
                                        anchors.fill: parent
                                        sourceSize: Qt.size(112, 112)
                                        source: screen.pictures + screen.icons[modelData.type] + ".png"
                                        opacity: modelData.building ? 0.45 : 1
                                    }
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                            }
                            Rectangle {
                                objectName: "AddSouvenirCell_" + sectionCard.section
                                signal clicked()
                                visible: modelData.canAdd
                                width: 56; height: 56
                                radius: 28
                                color: Theme.primarySoft
                                onClicked: sections.addTapped(sectionCard.section)
                                AppText { anchors.centerIn: parent; text: "+"; color: Theme.primary; font.pixelSize: 28; font.weight: Font.Bold }
                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "BuildingBottom"
        visible: false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 88
        color: Theme.header
        clip: true
        Image {
            objectName: "BuildingDecorations"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 176; height: 88
            sourceSize: Qt.size(176, 88)
            fillMode: Image.Tile
            opacity: 0.8
        }
        Image {
            id: logo
            objectName: "BuildingTeamLogo"
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: 52; height: 52
            sourceSize: Qt.size(104, 104)
            fillMode: Image.PreserveAspectFit
        }
        Column {
            x: logo.x + logo.width + Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.spacingL
            spacing: 2
            AppText { objectName: "BuildingStadiumName"; color: Theme.textOnHeader; font.weight: Font.Bold }
            AppText { objectName: "BuildingLabel"; width: parent.width; color: Theme.textOnHeader; font.pixelSize: Theme.fontLabel }
            AppText { objectName: "BuildingEndTimeLabel"; color: Theme.accent; font.weight: Font.Bold }
        }
    }
}

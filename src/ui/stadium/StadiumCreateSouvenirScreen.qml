import QtQuick
import XB.Ui

// The user's souvenirs as cards, newest first; a card opens the sheet that
// picks the monument's kind and builds it.
ScreenLayout {
    id: screen
    readonly property var icons: ["monument_statue", "monument_plaque", "monument_memorabilia",
                                  "monument_exposition", "monument_banner"]
    // The honours' pictures, indexed by the souvenir's type.
    readonly property var honours: ["honour_hof", "honour_mvp", "honour_roy", "honour_cup", "honour_conference",
                                    "honour_coty", "honour_dpoy", "honour_position", "honour_event"]
    readonly property var typeKeys: ["souvenirs_type_statue", "souvenirs_type_plaque", "souvenirs_type_memorabilia",
                                     "souvenirs_type_expo", "souvenirs_type_banner"]

    ScreenToolbar {
        id: toolbar
        title: Translations.get("souvenirs_create_title")
        AppButton { objectName: "FiltersButton"; style: "secondary"; text: Translations.get("souvenirs_filter") }
    }

    ListView {
        id: list
        objectName: "SouvenirsContent"
        signal rowTapped(int row)
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        topMargin: Theme.spacingL
        bottomMargin: Theme.spacingL
        spacing: Theme.spacingS
        delegate: Item {
            objectName: "SouvenirCell_" + index
            signal clicked()
            width: ListView.view.width
            height: 80
            onClicked: list.rowTapped(index)
            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: parent.height
                Rectangle {
                    width: 8
                    height: parent.height
                    radius: 4
                    color: modelData.color
                }
                Image {
                    objectName: "CityPhoto"
                    x: Theme.spacingL + 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48; height: 48
                    sourceSize: Qt.size(96, 96)
                    source: "qrc:/assets/Pictures/Stadium/" + screen.honours[Math.max(0, Math.min(8, modelData.type))] + ".png"
                }
                Item {
                    objectName: "ListOverlayImages"
                    anchors.fill: parent
                    clip: true
                    Image {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: 40; height: 40
                        sourceSize: Qt.size(80, 80)
                        source: modelData.ribbon
                        opacity: 0.9
                    }
                }
                Column {
                    x: Theme.spacingL + 4 + 48 + Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - Theme.spacingL
                    spacing: 2
                    AppText { objectName: "EntityName"; width: parent.width; text: modelData.name; font.weight: Font.Bold }
                    AppText { objectName: "SouvenirType"; text: modelData.label; color: modelData.color; font.weight: Font.DemiBold }
                    AppText { objectName: "YearLabel"; text: modelData.year; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    Card {
        objectName: "EmptySouvenirCard"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXl
        height: emptyText.height + 2 * Theme.spacingXl
        AppText {
            id: emptyText
            x: Theme.spacingXl
            y: Theme.spacingXl
            width: parent.width - 2 * Theme.spacingXl
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.get("souvenirs_empty")
            color: Theme.textSecondary
        }
    }

    GameBottomSheet {
        objectName: "CreatePopup"
        AppText {
            objectName: "CreatePopupTitle"
            width: parent.width
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        Flow {
            width: parent.width
            spacing: Theme.spacingS
            Repeater {
                model: 5
                Rectangle {
                    objectName: "MonumentTypeButton" + index
                    property bool selected: false
                    signal clicked()
                    width: 92; height: 104
                    radius: Theme.radiusM
                    color: selected ? Theme.primarySoft : Theme.cardRaised
                    border.width: selected ? 2 : 0
                    border.color: Theme.primary
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Theme.spacingS
                        width: 60; height: 60
                        sourceSize: Qt.size(120, 120)
                        source: "qrc:/assets/Pictures/Stadium/" + screen.icons[index] + ".png"
                        rotation: parent.selected ? 0 : -30
                        opacity: parent.selected ? 1 : 0.6
                        Behavior on rotation { NumberAnimation { duration: 250 } }
                        Behavior on opacity { NumberAnimation { duration: 250 } }
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.spacingS
                        text: Translations.get(screen.typeKeys[index])
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.DemiBold
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        AppButton {
            objectName: "ValidateButton"
            width: parent.width
        }
    }

    GenericStringPickerPopup { objectName: "FiltersPopup" }
}

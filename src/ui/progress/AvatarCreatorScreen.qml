import QtQuick
import XB.Ui

// The avatar builder: the character on a stage, the categories and slots
// below it, the parts and colours of the chosen slot, and the preview of a
// packaged portrait. Its AvatarCreatorScreen class drives it.
ScreenLayout {
    id: screen
    signal categoryClicked(int category)
    signal subCategoryClicked(int subCategory)
    signal itemClicked(int part)
    signal colorClicked(int colorIndex)
    property int selectedCategory: 0
    property var subCategoryNames: []
    property int selectedSubCategory: 0
    property int firstItem: 1
    property var itemSources: []
    property int selectedItem: 1
    // Which part of the character the part tiles show: its head, body or legs.
    property int itemAlignment: Image.AlignTop
    property var colorCodes: []
    property string selectedColor
    property bool capturing: false

    ScreenToolbar {
        id: toolbar
        title: Translations.get("avatar_creator_title")
        AppButton {
            objectName: "RandomPortraitButton"
            style: "secondary"
            implicitWidth: 112
            height: 38
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.get("avatar_creator_portrait")
        }
    }

    // The stage: a plain backdrop while a capture runs.
    Rectangle {
        id: stage
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 330
        color: screen.capturing ? "#DCE6F4" : Theme.dark ? "#1C2A44" : "#D5E1F2"
        Rectangle {
            visible: !screen.capturing
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: 190; height: 26; radius: 13
            color: Qt.rgba(0, 0, 0, 0.12)
        }
        Item {
            id: character
            objectName: "Character"
            property real animationSpeed: 1
            property real zoom: 1
            readonly property real minimumZoom: 1
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacingM
            width: 186
            height: 310
            transformOrigin: Item.Top
            scale: zoom
            // A slow breath while idle.
            transform: Translate { id: breath; y: 0 }
            SequentialAnimation {
                running: character.animationSpeed > 0
                loops: Animation.Infinite
                NumberAnimation { target: breath; property: "y"; to: -3; duration: 1200; easing.type: Easing.InOutSine }
                NumberAnimation { target: breath; property: "y"; to: 0; duration: 1200; easing.type: Easing.InOutSine }
                onRunningChanged: if (!running) breath.y = 0
            }
            Repeater {
                model: 8
                Image {
                    objectName: "Layer" + index
                    anchors.fill: parent
                    sourceSize: Qt.size(240, 400)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
            }
        }
        Column {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.spacingM
            spacing: Theme.spacingXs
            AppButton { objectName: "SkinGeneratorButton"; visible: false; style: "secondary"; implicitWidth: 96; height: 32; text: Translations.get("avatar_dev_skins") }
            AppButton { objectName: "MassGeneratorButton"; visible: false; style: "secondary"; implicitWidth: 96; height: 32; text: Translations.get("avatar_dev_batch") }
        }
        AppButton {
            objectName: "RandomizeButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingM
            implicitWidth: 108
            height: 38
            style: "secondary"
            text: Translations.get("avatar_creator_random")
        }
    }

    Column {
        id: controls
        anchors.top: stage.bottom
        anchors.topMargin: Theme.spacingM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        spacing: Theme.spacingM
        Row {
            width: parent.width
            spacing: Theme.spacingS
            Repeater {
                model: [Translations.get("avatar_category_face"), Translations.get("avatar_category_hair"), Translations.get("avatar_category_outfit")]
                Rectangle {
                    objectName: "CategoryButton" + index
                    signal clicked()
                    onClicked: screen.categoryClicked(index)
                    width: (controls.width - 2 * Theme.spacingS) / 3
                    height: 40
                    radius: 20
                    color: screen.selectedCategory === index ? Theme.primary : Theme.card
                    border.width: screen.selectedCategory === index ? 0 : 1
                    border.color: Theme.divider
                    AppText {
                        anchors.centerIn: parent
                        text: modelData
                        color: screen.selectedCategory === index ? Theme.textOnPrimary : Theme.text
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        Row {
            spacing: Theme.spacingL
            Repeater {
                model: screen.subCategoryNames
                Column {
                    objectName: "SubCategoryButton" + index
                    signal clicked()
                    onClicked: screen.subCategoryClicked(index)
                    spacing: 4
                    AppText {
                        text: modelData
                        color: screen.selectedSubCategory === index ? Theme.primary : Theme.textSecondary
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Bold
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.parent.clicked() }
                    }
                    Rectangle {
                        width: parent.width; height: 3; radius: 1.5
                        color: Theme.primary
                        visible: screen.selectedSubCategory === index
                    }
                }
            }
        }
        Flow {
            width: parent.width
            spacing: Theme.spacingS
            Repeater {
                model: screen.itemSources
                Rectangle {
                    readonly property int part: screen.firstItem + index
                    objectName: "ItemButton" + part
                    signal clicked()
                    onClicked: screen.itemClicked(part)
                    width: 64; height: 64
                    radius: Theme.radiusS
                    color: Theme.cardRaised
                    border.width: screen.selectedItem === part ? 3 : 1
                    border.color: screen.selectedItem === part ? Theme.primary : Theme.divider
                    clip: true
                    Image {
                        anchors.fill: parent
                        anchors.margins: 4
                        visible: modelData.length > 0
                        source: modelData
                        sourceSize: Qt.size(120, 200)
                        fillMode: Image.PreserveAspectCrop
                        verticalAlignment: screen.itemAlignment
                    }
                    AppText {
                        anchors.centerIn: parent
                        visible: modelData.length === 0
                        text: "\u2205"
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontTitle
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        Flow {
            width: parent.width
            spacing: Theme.spacingS
            Repeater {
                model: screen.colorCodes
                Rectangle {
                    objectName: "ColorButton" + index
                    signal clicked()
                    onClicked: screen.colorClicked(index)
                    width: 34; height: 34; radius: 17
                    color: modelData
                    border.width: screen.selectedColor.toUpperCase() === modelData.toUpperCase() ? 3 : 1
                    border.color: screen.selectedColor.toUpperCase() === modelData.toUpperCase() ? Theme.primary : Theme.divider
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }

    AppButton {
        objectName: "SaveButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        text: Translations.get("avatar_creator_save")
    }

    // The packaged portrait just drawn for the player.
    Item {
        objectName: "PreviewPopup"
        anchors.fill: parent
        z: 100
        Scrim { objectName: "ScrimGroup" }
        Item {
            objectName: "FadeGroup"
            anchors.fill: parent
            visible: false
            opacity: 0
            Card {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingXl
                height: previewColumn.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.radiusL
                Column {
                    id: previewColumn
                    x: Theme.spacingXl
                    y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingM
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Translations.get("avatar_preview_title")
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                    }
                    AvatarView { objectName: "PreviewAvatarView"; anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: 160 }
                    AppButton { objectName: "ValidatePreviewButton"; width: parent.width; text: Translations.get("avatar_preview_validate") }
                    AppButton { objectName: "RefreshPreviewButton"; width: parent.width; style: "secondary"; text: Translations.get("avatar_preview_refresh") }
                    AppButton { objectName: "ClosePreviewButton"; width: parent.width; style: "quiet"; text: Translations.get("avatar_preview_close") }
                }
            }
        }
    }
}

import QtQuick
import XB.Ui

// The club's jersey: a large preview, the three areas to colour, the
// pattern chooser and the colour picker. Its JerseyEditorScreen class
// drives it.
ScreenLayout {
    id: screen
    property int selectedCategory: 0

    ScreenToolbar { id: toolbar; title: Translations.get("jersey_editor_title") }

    Rectangle {
        id: preview
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 250
        color: Theme.header
        Rectangle {
            anchors.centerIn: jersey
            width: 210; height: 210; radius: 105
            color: Qt.rgba(1, 1, 1, 0.08)
        }
        JerseyView {
            id: jersey
            objectName: "JerseyView"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Theme.spacingS
            width: 190; height: 190
        }
        Image {
            objectName: "JerseyLogo"
            anchors.horizontalCenter: jersey.horizontalCenter
            y: jersey.y + jersey.height * 0.42
            width: 44; height: 44
            sourceSize: Qt.size(96, 96)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingM
            spacing: Theme.spacingL
            Rectangle {
                objectName: "PreviousPatternButton"
                signal clicked()
                width: 40; height: 40; radius: 20
                color: Qt.rgba(1, 1, 1, previousArea.pressed ? 0.3 : 0.14)
                AppText { anchors.centerIn: parent; text: "\u2039"; color: Theme.textOnHeader; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
                MouseArea { id: previousArea; anchors.fill: parent; onClicked: parent.clicked() }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Translations.get("jersey_pattern_caption")
                    color: Theme.textOnHeader
                    opacity: 0.7
                    font.pixelSize: Theme.fontCaption
                }
                AppText {
                    objectName: "CurrentPatternLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.textOnHeader
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
            }
            Rectangle {
                objectName: "NextPatternButton"
                signal clicked()
                width: 40; height: 40; radius: 20
                color: Qt.rgba(1, 1, 1, nextArea.pressed ? 0.3 : 0.14)
                AppText { anchors.centerIn: parent; text: "\u203A"; color: Theme.textOnHeader; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
                MouseArea { id: nextArea; anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }

    Flickable {
        anchors.top: preview.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: validate.top
        contentHeight: content.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            SectionHeader { text: Translations.get("jersey_editor_area_title") }
            Row {
                width: parent.width
                spacing: Theme.spacingS
                Repeater {
                    model: [Translations.get("jersey_area_base"), Translations.get("jersey_area_color"), Translations.get("jersey_area_accent")]
                    Rectangle {
                        objectName: "CategoryButton" + index
                        signal clicked()
                        width: (content.width - 2 * Theme.spacingS) / 3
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
            Card {
                width: parent.width
                height: pickerItem.height + 2 * Theme.spacingL
                PaletteColorPicker {
                    id: pickerItem
                    objectName: "ColorPicker"
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                }
            }
        }
    }

    AppButton {
        id: validate
        objectName: "ValidateButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        text: Translations.get("jersey_editor_validate")
    }
}

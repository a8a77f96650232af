import QtQuick
import XB.Ui

// The user's own team colours, with the sheet that adds and edits them.
ScreenLayout {
    id: screen
    property Component colorCellTemplate: Component {
        Item {
            id: cell
            objectName: "CellButton"
            signal clicked()
            width: parent ? parent.width : 0
            height: 64
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusM
                color: area.pressed ? Theme.cardRaised : Theme.card
                border.width: Theme.dark ? 1 : 0
                border.color: Theme.divider
            }
            Rectangle {
                objectName: "ColorPreviewImage"
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: Theme.radiusS
                border.width: 1
                border.color: Theme.divider
            }
            AppText {
                objectName: "ColorName"
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL + 36 + Theme.spacingM
                anchors.right: chevron.left
                anchors.verticalCenter: parent.verticalCenter
                font.weight: Font.DemiBold
            }
            AppText {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203A"
                color: Theme.textMuted
                font.pixelSize: Theme.fontTitle
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("colors_picker_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + 2 * Theme.spacingL + 80
        clip: true
        Column {
            id: list
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingS
        }
    }
    AppText {
        objectName: "EmptyHint"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: Translations.get("colors_picker_empty")
        visible: false
    }
    Rectangle {
        id: add
        objectName: "AddColorButton"
        signal clicked()
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingXl
        width: 60
        height: 60
        radius: 30
        color: addArea.pressed ? Theme.primaryPressed : Theme.primary
        Icon { anchors.centerIn: parent; width: 26; height: 26; name: "plus" }
        MouseArea { id: addArea; anchors.fill: parent; onClicked: add.clicked() }
        PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
    }

    GameBottomSheet {
        objectName: "ColorPickerDialog"
        title: Translations.get("colors_picker_sheet_title")
        AppTextField {
            objectName: "ColorNameField"
            width: parent.width
            placeholderText: Translations.get("colors_picker_name_hint")
            maximumLength: 24
        }
        HuePicker {
            objectName: "ColorPicker"
            width: parent.width
        }
        Row {
            width: parent.width
            spacing: Theme.spacingM
            Rectangle {
                objectName: "ColorPreview"
                width: Theme.buttonHeight
                height: Theme.buttonHeight
                radius: Theme.radiusS
                border.width: 1
                border.color: Theme.divider
            }
            AppTextField {
                objectName: "HexCodeField"
                width: parent.width - Theme.buttonHeight - parent.spacing
                maximumLength: 7
                font.capitalization: Font.AllUppercase
            }
        }
        AppButton {
            objectName: "ValidateButton"
            width: parent.width
            text: Translations.get("colors_picker_validate")
            PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
        }
        AppButton {
            objectName: "DeleteColorButton"
            width: parent.width
            style: "quiet"
            text: Translations.get("colors_picker_delete")
        }
    }
}

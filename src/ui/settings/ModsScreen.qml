import QtQuick
import XB.Ui

// The published mods, one card each, with the details of an installed one
// in a dialog.
ScreenLayout {
    id: screen
    property Component modCell: Component { ModCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("settings_mods_title")
    }
    Flickable {
        objectName: "ScrollView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: list
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }
    AppText {
        objectName: "EmptyLabel"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXl
        visible: false
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: Translations.get("settings_mods_empty")
    }

    GamePopup {
        objectName: "ModDetailsDialog"
        AppText {
            objectName: "ModDetailsTitle"
            width: parent.width
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            objectName: "ModDetailsDescription"
            width: parent.width
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            objectName: "ModDetailsImportLabel"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Translations.get("settings_mods_import_label")
        }
        AppButton { objectName: "EnableModButton"; width: parent.width; text: Translations.get("settings_mods_use") }
        AppButton { objectName: "UpdateModButton"; width: parent.width; style: "secondary"; text: Translations.get("settings_mods_update") }
        AppButton { objectName: "DeleteModButton"; width: parent.width; style: "quiet"; text: Translations.get("settings_mods_delete") }
        AppButton { objectName: "CloseModDetailsButton"; width: parent.width; style: "quiet"; text: Translations.get("confirm_popup_no") }
    }

    // Above everything while the service works.
    Item {
        objectName: "LoadingLayout"
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 10
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: 220; height: 120
            radius: Theme.radiusL
            Column {
                anchors.centerIn: parent
                spacing: Theme.spacingM
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 36; height: 36; radius: 18
                    color: "transparent"
                    border.width: 4
                    border.color: Theme.primary
                    RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
                    Rectangle { width: 10; height: 10; radius: 5; color: Theme.card; x: 26; y: 0 }
                }
                AppText {
                    objectName: "LoadingText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.textSecondary
                }
            }
        }
    }
}

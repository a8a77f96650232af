import QtQuick
import XB.Ui

// The training checklist: a sheet of suggestions over the hub.
Item {
    id: dialog
    property Component trainingCell: Component {
        ShellRow { accent: highlighted ? Theme.accent : Theme.primary }
    }
    anchors.fill: parent
    z: 100

    Scrim { objectName: "ScrimGroup" }
    Item {
        objectName: "FadeGroup"
        anchors.fill: parent
        visible: false
        opacity: 0
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingL
            height: Math.min(parent.height - 2 * Theme.spacingXxl, column.implicitHeight + 2 * Theme.spacingXl)
            radius: Theme.radiusL
            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingM
                AppText {
                    objectName: "PopupTitle"
                    width: parent.width
                    text: Translations.get("checklist_title")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    width: parent.width
                    text: Translations.get("checklist_hint")
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                }
                Flickable {
                    width: parent.width
                    height: Math.min(list.height, dialog.height - 300)
                    contentHeight: list.height
                    clip: true
                    Column {
                        id: list
                        objectName: "Content"
                        width: parent.width
                        spacing: Theme.spacingXs
                    }
                }
                AppButton { objectName: "ChecklistCloseButton"; width: parent.width; style: "secondary"; text: Translations.get("checklist_close") }
            }
        }
    }
}

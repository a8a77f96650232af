import QtQuick
import XB.Ui

// One mod of the list: name, description, tags, author and the installed mark.
Card {
    id: cell
    property Component chipTemplate: Component {
        Rectangle {
            property alias text: label.text
            width: label.implicitWidth + 2 * Theme.spacingS
            height: 24
            radius: 12
            AppText {
                id: label
                anchors.centerIn: parent
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
        }
    }
    property color regularChipColor: Theme.primary
    property color fullRostersChipColor: Theme.caution
    width: parent ? parent.width : 360
    height: column.implicitHeight + 2 * Theme.spacingL

    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingS
        Item {
            width: parent.width
            height: Math.max(nameLabel.implicitHeight, installed.height)
            AppText {
                id: nameLabel
                objectName: "ModName"
                anchors.left: parent.left
                anchors.right: installed.left
                anchors.rightMargin: Theme.spacingS
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
            }
            Rectangle {
                id: installed
                objectName: "InstalledContainer"
                anchors.right: parent.right
                visible: false
                width: installedLabel.implicitWidth + 2 * Theme.spacingS
                height: 24
                radius: 12
                color: Theme.success
                AppText {
                    id: installedLabel
                    anchors.centerIn: parent
                    text: Translations.get("settings_mods_installed")
                    color: Theme.textOnPrimary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Bold
                }
            }
        }
        AppText {
            objectName: "ModDescription"
            width: parent.width
            visible: text.length > 0
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Flow {
            objectName: "ChipsContainer"
            width: parent.width
            spacing: Theme.spacingXs
        }
        AppText {
            objectName: "CreatorName"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
        }
    }
    Item {
        objectName: "CellButton"
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}

import QtQuick
import XB.Ui

// One museum piece: its rarity gem, name and description, and a mark when
// there is more to read about it.
Card {
    id: cell
    property string artefactName
    property string artefactDescription
    property int rarity: 0
    property bool hasLink: false
    // One colour per rarity, Common to Brilmont.
    property var rarityColors: ["#8A94A3", "#2EA05A", "#2B6CE6", "#8054D6", "#F5B928"]
    signal clicked()

    width: parent ? parent.width : 0
    height: Math.max(72, textColumn.implicitHeight + 2 * Theme.spacingM)

    Rectangle {
        id: gem
        objectName: "ArtefactRarityIcon"
        x: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44
        radius: 12
        color: cell.rarityColors[Math.max(0, Math.min(4, cell.rarity))]
        Image {
            anchors.centerIn: parent
            width: 30; height: 30
            source: "qrc:/assets/Pictures/Expedition/rarity_" + Math.max(0, Math.min(4, cell.rarity)) + ".png"
            sourceSize: Qt.size(60, 60)
        }
    }
    Column {
        id: textColumn
        anchors.left: gem.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: link.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "ArtefactName"
            width: parent.width
            text: cell.artefactName
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "ArtefactDescription"
            width: parent.width
            text: cell.artefactDescription
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.WordWrap
        }
    }
    AppText {
        id: link
        objectName: "ArtefactLink"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        visible: cell.hasLink
        width: visible ? implicitWidth : 0
        text: "↗"
        color: Theme.primary
        font.pixelSize: Theme.fontHeadline
    }
    MouseArea { objectName: "CellButton"; anchors.fill: parent; onClicked: cell.clicked() }
}

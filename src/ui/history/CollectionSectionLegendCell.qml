import QtQuick
import XB.Ui

// The heading of one group of a collection album: its title, and how many
// of its entries are collected out of how many.
Item {
    id: section
    property string title
    property string count
    height: 40

    SectionHeader {
        objectName: "SectionTitle"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingXs
        anchors.right: countLabel.left
        anchors.rightMargin: Theme.spacingS
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXs
        textFormat: Text.PlainText
        text: section.title
    }
    AppText {
        id: countLabel
        objectName: "CollectionCount"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingXs
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXs
        text: section.count
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
        color: Theme.textSecondary
    }
}

import QtQuick
import XB.Ui

// The header of one conference in the standings, over the figure columns.
Rectangle {
    id: section
    property string conference
    height: 44
    color: Theme.cardRaised

    SectionHeader {
        objectName: "ConferenceLabel"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        text: section.conference
        color: Theme.primary
        font.pixelSize: Theme.fontLabel
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        SectionHeader { width: 36; horizontalAlignment: Text.AlignHCenter; text: Translations.get("standings_wins") }
        SectionHeader { width: 36; horizontalAlignment: Text.AlignHCenter; text: Translations.get("standings_losses") }
        SectionHeader { width: 58; horizontalAlignment: Text.AlignRight; text: Translations.get("standings_pct") }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.divider
    }
}

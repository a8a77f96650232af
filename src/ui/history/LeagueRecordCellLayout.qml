import QtQuick
import XB.Ui

// One row of the records: a section title, or a record card with what it
// is, who holds it with the value, and his team with the year.
Item {
    id: cell
    property bool isSection: false
    property string title
    property string playerText
    property string teamText
    property bool isTappable: false
    signal clicked()
    height: isSection ? section.implicitHeight + Theme.spacingL : card.height

    SectionHeader {
        id: section
        visible: cell.isSection
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXs
        x: Theme.spacingXs
        text: cell.title
    }
    Card {
        id: card
        visible: !cell.isSection
        width: parent.width
        height: column.implicitHeight + 2 * Theme.spacingM
        Column {
            id: column
            x: Theme.spacingL
            y: Theme.spacingM
            width: parent.width - 2 * Theme.spacingL - (chevron.visible ? chevron.width + Theme.spacingS : 0)
            spacing: 2
            AppText {
                objectName: "RecordLabel"
                width: parent.width
                text: cell.title
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
                color: Theme.primary
            }
            AppText {
                objectName: "RecordPlayerName"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: cell.playerText
                font.weight: Font.Bold
            }
            AppText {
                objectName: "RecordTeamNameName"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: cell.teamText
                font.pixelSize: Theme.fontLabel
                color: Theme.textSecondary
            }
        }
        AppText {
            id: chevron
            visible: cell.isTappable
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            font.pixelSize: 26
            color: Theme.textMuted
        }
        TapArea {
            objectName: "CellButton"
            tappable: cell.isTappable
            onClicked: cell.clicked()
        }
    }
}

import QtQuick
import XB.Ui

// A row of the legends album: a position's title with its count, or one
// legend, named with a gold star once collected and a question mark until.
Item {
    id: cell
    property bool isSection: false
    property string title
    property string count
    property string name
    property string position
    property bool isUnlocked: false
    property bool isSuperLegend: false
    property string lockedLabel: Translations.get("legends_locked")
    height: isSection ? 40 : 60

    CollectionSectionLegendCell {
        visible: cell.isSection
        anchors.fill: parent
        title: cell.title
        count: cell.count
    }
    Card {
        visible: !cell.isSection
        anchors.fill: parent
        Rectangle {
            objectName: "Halo"
            visible: cell.isUnlocked && cell.isSuperLegend
            anchors.centerIn: icon
            width: 44; height: 44; radius: 22
            color: "transparent"
            border.width: 2
            border.color: Theme.accent
        }
        Rectangle {
            id: icon
            x: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: 36; height: 36; radius: 18
            color: cell.isUnlocked ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, Theme.dark ? 0.25 : 0.16)
                                   : Theme.cardRaised
            TrophyGlyph {
                objectName: "LegendIcon"
                anchors.centerIn: parent
                width: 24; height: 24
                kind: "star"
                visible: cell.isUnlocked
                color: Theme.accent
            }
            AppText {
                visible: !cell.isUnlocked
                anchors.centerIn: parent
                text: "?"
                font.weight: Font.Bold
                color: Theme.textMuted
            }
        }
        AppText {
            objectName: "LegendName"
            anchors.left: icon.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: chip.left
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: cell.name
            font.weight: cell.isUnlocked ? Font.Bold : Font.Normal
            color: cell.isUnlocked ? Theme.text : Theme.textMuted
        }
        Rectangle {
            id: chip
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: chipText.implicitWidth + 2 * Theme.spacingS
            height: 24
            radius: 12
            color: Theme.primarySoft
            AppText {
                id: chipText
                anchors.centerIn: parent
                text: cell.position
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
                color: Theme.primary
            }
        }
    }
}

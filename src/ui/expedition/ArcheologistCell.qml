import QtQuick
import XB.Ui

// One archaeologist: complete name, subtitle, bio, skills and, for hire, the price.
Card {
    id: cell
    property string completeName
    property string subtitle
    property string bio
    property string skills
    property string price
    property bool isHero: false
    signal clicked()

    width: parent ? parent.width : 0
    height: column.implicitHeight + 2 * Theme.spacingL

    Rectangle {
        id: badge
        x: Theme.spacingL
        y: Theme.spacingL
        width: 44; height: 44
        radius: 22
        color: cell.isHero ? Theme.accent : Theme.primarySoft
        AppText {
            anchors.centerIn: parent
            text: cell.completeName.length > 0 ? cell.completeName.charAt(0) : ""
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            color: cell.isHero ? "#0F2347" : Theme.primary
        }
    }
    Column {
        id: column
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        y: Theme.spacingL
        spacing: 3
        AppText {
            objectName: "ArcheologistName"
            width: parent.width
            text: cell.completeName
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "ArcheologistSubtitle"
            width: parent.width
            text: cell.subtitle
            color: Theme.primary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "ArcheologistBio"
            width: parent.width
            text: cell.bio
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "ArcheologistSkills"
            width: parent.width
            text: cell.skills
            font.pixelSize: Theme.fontLabel
        }
        AppText {
            objectName: "ArcheologistPrice"
            width: parent.width
            visible: text.length > 0
            text: cell.price
            color: Theme.accent
            font.weight: Font.Bold
        }
    }
    MouseArea { objectName: "CellButton"; anchors.fill: parent; onClicked: cell.clicked() }
}

import QtQuick
import XB.Ui

// One online opponent: crest, team and gamer tag, and its menu button.
Card {
    id: row
    property var entry: ({})
    signal tapped()
    signal menuTapped()
    height: 72
    MouseArea { anchors.fill: parent; onClicked: row.tapped() }
    TeamLogo {
        id: crest
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44
        logo: row.entry.logo || ""
        teamColor: row.entry.teamColor || ""
    }
    Rectangle {
        visible: !(row.entry.logo)
        anchors.fill: crest
        radius: width / 2
        color: Theme.primarySoft
        AppText { anchors.centerIn: parent; text: "?"; color: Theme.primary; font.weight: Font.Bold }
    }
    Column {
        anchors.left: crest.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: menu.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "TeamName"
            width: parent.width
            textFormat: Text.PlainText
            text: row.entry.teamName || ""
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "GamerTag"
            width: parent.width
            visible: text.length > 0
            textFormat: Text.PlainText
            text: row.entry.gamerTag || ""
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            font.letterSpacing: 1
        }
    }
    Item {
        id: menu
        objectName: "MenuButton"
        signal clicked()
        onClicked: row.menuTapped()
        visible: row.entry.hasMenu === true
        width: visible ? Theme.touchTarget : 0
        height: Theme.touchTarget
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        Column {
            anchors.centerIn: parent
            spacing: 3
            Repeater {
                model: 3
                Rectangle { width: 5; height: 5; radius: 2.5; color: Theme.textSecondary }
            }
        }
        MouseArea { anchors.fill: parent; onClicked: menu.clicked() }
    }
}

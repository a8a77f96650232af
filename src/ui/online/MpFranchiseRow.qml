import QtQuick
import XB.Ui

// One franchise of the tournament's standings.
Card {
    id: row
    property bool highlighted: false
    width: parent ? parent.width : 380
    height: 64
    color: highlighted ? Theme.primarySoft : Theme.card
    Item {
        id: button
        objectName: "Button"
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: button.clicked() }
    }
    TeamLogo {
        id: logo
        objectName: "FranchiseLogo"
        width: 44; height: 44
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
    }
    AppText {
        objectName: "FranchiseName"
        // The franchise's colour, set once; a theme change leaves it alone.
        property color teamColor: "transparent"
        color: teamColor.a > 0 ? teamColor : Theme.text
        anchors.left: logo.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: points.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    AppText {
        id: points
        objectName: "FranchisePoints"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.weight: Font.DemiBold
    }
}

import QtQuick
import XB.Ui

// A club in the team picker: its colour band, crest, name and payroll room.
Item {
    id: cell
    signal clicked()
    width: parent ? parent.width : 320
    height: 64

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusS
        color: area.pressed ? Theme.primarySoft : Theme.cardRaised
    }
    Rectangle {
        objectName: "TeamBackground"
        width: 6
        radius: 3
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingS
        // A plain value: the team colour set from code must outlive a theme switch.
        color: "transparent"
    }
    Image {
        objectName: "TeamLogo"
        width: 40; height: 40
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL + Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(80, 80)
        smooth: true
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL + Theme.spacingS + 40 + Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "TeamName"
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "TeamPayroll"
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}

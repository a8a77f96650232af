import QtQuick
import XB.Ui

// One league leader: the club's logo on a button that opens the player's
// card, the statistic in the club's colour, the player and the value.
Item {
    id: cell
    property string prefix
    property string title
    signal clicked()
    height: 60

    Rectangle {
        objectName: cell.prefix + "Button"
        signal clicked()
        anchors.fill: parent
        color: area.pressed ? Theme.cardRaised : "transparent"
        radius: Theme.radiusS
        Rectangle {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44; radius: 22
            color: Theme.dark ? "#2A3448" : "#EEF2F7"
        }
        Image {
            id: logo
            objectName: cell.prefix + "TeamLogo"
            x: Theme.spacingS + 7
            anchors.verticalCenter: parent.verticalCenter
            width: 30; height: 30
            sourceSize: Qt.size(60, 60)
            fillMode: Image.PreserveAspectFit
            smooth: true; mipmap: true
        }
        Column {
            anchors.left: logo.right
            anchors.leftMargin: Theme.spacingM + 7
            anchors.right: value.left
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: cell.prefix + "Title"
                property color layoutColor: Theme.textSecondary
                property color tint: "transparent"
                width: parent.width
                text: cell.title
                color: !Theme.dark && tint.a > 0 ? tint : layoutColor
                font.pixelSize: Theme.fontOverline
                font.weight: Font.Bold
                font.letterSpacing: 0.8
                font.capitalization: Font.AllUppercase
            }
            AppText {
                objectName: cell.prefix + "Label"
                width: parent.width
                font.weight: Font.DemiBold
            }
        }
        AppText {
            id: value
            objectName: cell.prefix + "Stats"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.ExtraBold
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }
}

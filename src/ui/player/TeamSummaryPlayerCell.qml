import QtQuick
import XB.Ui

// One leader of the club: portrait or logo, name and position, the statistic
// and the value. The whole row is the button that opens his card.
Item {
    id: cell
    height: 60

    Rectangle {
        objectName: "CellButton"
        signal clicked()
        anchors.fill: parent
        radius: Theme.radiusS
        color: area.pressed ? Theme.cardRaised : "transparent"
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    Rectangle {
        id: portrait
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44; radius: 22
        color: Theme.dark ? "#2A3448" : "#EEF2F7"
        clip: true
        AvatarView {
            objectName: "AvatarView"
            anchors.fill: parent
        }
        Image {
            objectName: "TeamLogo"
            anchors.centerIn: parent
            width: 30; height: 30
            sourceSize: Qt.size(60, 60)
            fillMode: Image.PreserveAspectFit
            smooth: true; mipmap: true
        }
    }
    Column {
        anchors.left: portrait.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: value.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "StatsLabel"
            width: parent.width
            color: Theme.textSecondary
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.letterSpacing: 0.8
            font.capitalization: Font.AllUppercase
        }
        AppText {
            objectName: "PlayerName"
            width: parent.width
            elide: Text.ElideRight
            font.weight: Font.DemiBold
        }
    }
    AppText {
        id: value
        objectName: "StatsValue"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.fontTitle
        font.weight: Font.ExtraBold
    }
}

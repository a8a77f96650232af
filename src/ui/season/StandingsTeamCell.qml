import QtQuick
import XB.Ui

// One club of the standings: rank and name, wins, losses and win percentage.
// The coach's row is highlighted; odd ranks take the zebra colour.
Rectangle {
    id: cell
    property string teamName
    // Shown in place of the whole name where that would not fit; none keeps the whole name.
    property string teamShortName
    // The widest whole name of the standings, so every row takes one form.
    property real widestTeamNameWidth: 0
    property string teamRecord
    property int teamWins
    property int teamLosses
    property string logo
    property color teamColor: Theme.primary
    property bool isPlayerTeam
    property bool isOdd
    property bool oddCellColorEnabled: true
    property color highlightColor: Theme.primarySoft
    property color oddCellColor: Theme.dark ? "#1A2131" : "#F6F8FB"
    signal clicked()
    signal recordClicked()

    height: 52
    color: isPlayerTeam ? highlightColor : (isOdd && oddCellColorEnabled ? oddCellColor : Theme.card)

    Rectangle {
        visible: cell.isPlayerTeam
        width: 4
        height: parent.height
        color: cell.teamColor
    }
    Image {
        id: logoImage
        objectName: "TeamLogo"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 30; height: 30
        sourceSize: Qt.size(60, 60)
        source: cell.logo
        fillMode: Image.PreserveAspectFit
        smooth: true; mipmap: true
    }
    TeamNameText {
        objectName: "TeamName"
        anchors.left: logoImage.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: figures.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        fullName: cell.teamName
        shortName: cell.teamShortName
        widestPeerWidth: cell.widestTeamNameWidth
        font.pixelSize: 14
        font.weight: cell.isPlayerTeam ? Font.Bold : Font.Medium
    }
    MouseArea { anchors.fill: parent; onClicked: cell.clicked() }
    Row {
        id: figures
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            objectName: "TeamWins"
            width: 36
            height: cell.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: cell.teamWins
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "TeamLosses"
            width: 36
            height: cell.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: cell.teamLosses
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
        Item {
            objectName: "TeamRecordButton"
            signal clicked()
            onClicked: cell.recordClicked()
            width: 58
            height: cell.height
            AppText {
                objectName: "TeamRecord"
                anchors.fill: parent
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: cell.teamRecord
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
                color: cell.isPlayerTeam ? Theme.primary : Theme.text
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.divider
    }
    PlaySound { soundToPlay: FxManager.CLICK }
}

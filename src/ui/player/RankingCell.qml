import QtQuick
import XB.Ui

// One ranked player: rank and name in his team's colour, his team's logo
// and the value. The coach team's rows are highlighted; odd rows take the
// zebra colour when the layout enables it.
Rectangle {
    id: cell
    property string playerName
    property string stats
    property color teamColor: Theme.text
    property string logo
    property bool isPlayerTeam
    property bool isOdd
    property bool isFirst
    property bool isLast
    property bool isOddCellColorEnabled: true
    property color coachTeamBackgroundColor: "#E3ECFD"
    property color coachTeamBackgroundDarkColor: "#1C3766"
    property color oddCellBackground: "#F6F8FB"
    property color oddCellDarkModeBackground: "#1A2131"
    signal clicked()

    height: 52
    color: isPlayerTeam ? (Theme.dark ? coachTeamBackgroundDarkColor : coachTeamBackgroundColor)
                        : (isOdd && isOddCellColorEnabled ? (Theme.dark ? oddCellDarkModeBackground : oddCellBackground) : Theme.card)
    // The list reads as one card: rounded at its two ends.
    radius: isFirst || isLast ? Theme.radiusM : 0
    Rectangle {
        visible: cell.radius > 0 && !(cell.isFirst && cell.isLast)
        anchors.left: parent.left
        anchors.right: parent.right
        height: parent.radius
        y: cell.isFirst ? parent.height - height : 0
        color: parent.color
    }
    Rectangle {
        visible: cell.isPlayerTeam
        x: 0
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
    AppText {
        objectName: "PlayerName"
        anchors.left: logoImage.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: statsLabel.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        text: cell.playerName
        // The team's colour reads on the light look only, a pale one darkened.
        color: Theme.dark ? Theme.text
                          : (0.299 * cell.teamColor.r + 0.587 * cell.teamColor.g + 0.114 * cell.teamColor.b > 0.72
                             ? Qt.darker(cell.teamColor, 1.8) : cell.teamColor)
        font.pixelSize: 14
        font.weight: cell.isPlayerTeam ? Font.Bold : Font.DemiBold
    }
    AppText {
        id: statsLabel
        objectName: "StatsLabel"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        text: cell.stats
        font.pixelSize: Theme.fontBody
        font.weight: Font.Bold
    }
    Rectangle {
        visible: !cell.isLast
        anchors.bottom: parent.bottom
        anchors.left: logoImage.left
        anchors.right: parent.right
        height: 1
        color: Theme.divider
        opacity: 0.6
    }
    MouseArea { anchors.fill: parent; onClicked: cell.clicked() }
}

import QtQuick
import XB.Ui

// One row of a ballpark ranking, in the look of the standings: the place and
// name, the club's logo and the figure; the user's row is highlighted.
Rectangle {
    id: row
    property string label
    property string record
    property string logo
    property color teamColor: Theme.primary
    property bool isPlayerTeam
    property bool isOdd
    signal clicked()

    height: 56
    color: isPlayerTeam ? Theme.primarySoft : (isOdd ? (Theme.dark ? "#1A2131" : "#F6F8FB") : Theme.card)

    Rectangle {
        visible: row.isPlayerTeam
        width: 4
        height: parent.height
        color: row.teamColor
    }
    Image {
        id: logoImage
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: row.logo.length > 0 ? 30 : 0
        height: 30
        sourceSize: Qt.size(60, 60)
        source: row.logo
        fillMode: Image.PreserveAspectFit
        smooth: true; mipmap: true
    }
    AppText {
        objectName: "TeamName"
        anchors.left: logoImage.right
        anchors.leftMargin: row.logo.length > 0 ? Theme.spacingM : 0
        anchors.right: recordText.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: row.isPlayerTeam ? Font.Bold : Font.Medium
    }
    AppText {
        id: recordText
        objectName: "TeamRecord"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        text: row.record
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
        color: row.isPlayerTeam ? Theme.primary : Theme.text
    }
    MouseArea { anchors.fill: parent; onClicked: row.clicked() }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.divider
    }
}

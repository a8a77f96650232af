import QtQuick
import XB.Ui

// One side's probable starter: a badge in the club's colour with pips for
// his level, his name and his season line, both wrapping within his half.
Item {
    id: starter
    property string side: "home"
    property bool alignRight: false
    signal clicked()
    height: Math.max(badge.height, lines.implicitHeight)

    Rectangle {
        id: badge
        objectName: starter.side === "home" ? "HomeTeamStarterIcon" : "AwayTeamStarterIcon"
        property int level: 0
        x: starter.alignRight ? parent.width - width : 0
        width: 40
        height: 40
        radius: 20
        // The club's colour, set by the hub.
        color: "#1E63E9"
        AppText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            text: "SP"
            color: Theme.textOnClub(badge.color)
            font.pixelSize: Theme.fontOverline
            font.weight: Font.ExtraBold
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            spacing: 2
            Repeater {
                model: badge.level + 1
                Rectangle { width: 4; height: 4; radius: 2; color: Theme.textOnClub(badge.color) }
            }
        }
    }
    Column {
        id: lines
        anchors.left: starter.alignRight ? parent.left : badge.right
        anchors.right: starter.alignRight ? badge.left : parent.right
        anchors.leftMargin: starter.alignRight ? 0 : Theme.spacingS
        anchors.rightMargin: starter.alignRight ? Theme.spacingS : 0
        spacing: 2
        AppText {
            objectName: starter.side === "home" ? "HomeTeamStarterName" : "AwayTeamStarterName"
            width: parent.width
            horizontalAlignment: starter.alignRight ? Text.AlignRight : Text.AlignLeft
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
        AppText {
            objectName: starter.side === "home" ? "HomeTeamStarterStats" : "AwayTeamStarterStats"
            width: parent.width
            horizontalAlignment: starter.alignRight ? Text.AlignRight : Text.AlignLeft
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
            lineHeight: 1.1
        }
    }
    Item {
        id: tap
        objectName: starter.side === "home" ? "HomeTeamStarterButton" : "AwayTeamStarterButton"
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: tap.clicked() }
    }
}

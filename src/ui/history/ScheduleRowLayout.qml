import QtQuick
import XB.Ui

// A row of a schedule: a section title (today's stands out), or one game
// with both crests, cities and runs; a played game opens its score.
Item {
    id: cell
    property bool isSection: false
    property bool isCurrentDay: false
    property bool isHighlighted: false
    property string title
    property string dayLabel
    property string visitorName
    property string homeName
    property string visitorScore
    property string homeScore
    property bool visitorWon: false
    property bool homeWon: false
    property bool isClickable: false
    signal clicked()

    component Side: Item {
        id: side
        property string logoName
        property string name
        property string score
        property bool won: false
        width: parent ? parent.width : 280
        height: 26
        Image {
            id: logo
            objectName: side.logoName
            width: 24; height: 24
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(48, 48)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        AppText {
            anchors.left: logo.right
            anchors.leftMargin: Theme.spacingS
            anchors.right: runs.left
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: side.name
            font.weight: side.won ? Font.Bold : Font.Normal
        }
        AppText {
            id: runs
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: side.score
            font.pixelSize: Theme.fontHeadline
            font.weight: side.won ? Font.ExtraBold : Font.Normal
            color: side.won ? Theme.text : Theme.textSecondary
        }
    }

    height: isSection ? (isCurrentDay ? 48 : 40) : 72

    SectionHeader {
        visible: cell.isSection && !cell.isCurrentDay
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingXs
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXs
        text: cell.title
        color: Theme.primary
    }
    Rectangle {
        visible: cell.isSection && cell.isCurrentDay
        anchors.fill: parent
        anchors.topMargin: Theme.spacingXs
        radius: Theme.radiusS
        color: Theme.primary
        AppText {
            anchors.centerIn: parent
            text: cell.title
            color: Theme.textOnPrimary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
    }
    Card {
        visible: !cell.isSection
        anchors.fill: parent
        border.width: cell.isHighlighted ? 2 : (Theme.dark ? 1 : 0)
        border.color: cell.isHighlighted ? Theme.accent : Theme.divider

        AppText {
            id: day
            visible: cell.dayLabel.length > 0
            x: Theme.spacingM
            width: visible ? 52 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: cell.dayLabel
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Bold
            color: Theme.textSecondary
        }
        Column {
            anchors.left: day.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: chevron.left
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            Side {
                logoName: "VisitorTeamLogo"
                name: cell.visitorName
                score: cell.visitorScore
                won: cell.visitorWon
            }
            Side {
                logoName: "HomeTeamLogo"
                name: "@ " + cell.homeName
                score: cell.homeScore
                won: cell.homeWon
            }
        }
        AppText {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: cell.isClickable ? 12 : 0
            visible: cell.isClickable
            text: "›"
            font.pixelSize: 24
            color: Theme.textMuted
        }
        TapArea {
            objectName: "CellButton"
            tappable: cell.isClickable
            onClicked: cell.clicked()
        }
    }
}

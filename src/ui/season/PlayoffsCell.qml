import QtQuick
import XB.Ui

// One playoff series: the round and its format over the two clubs, with the
// series wins, the visitor's first, once a game is played.
Column {
    id: cell
    property alias homeName: game.homeName
    property alias visitorName: game.visitorName
    property alias homeCity: game.homeCity
    property alias visitorCity: game.visitorCity
    property alias homeColor: game.homeColor
    property alias visitorColor: game.visitorColor
    property alias homeLogo: game.homeLogo
    property alias visitorLogo: game.visitorLogo
    property alias score: game.score
    property alias isPlayerGame: game.isPlayerGame
    property string roundTitle
    property string roundFormat
    spacing: Theme.spacingS

    Item {
        width: cell.width
        height: 18
        SectionHeader {
            objectName: "RoundTitle"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: cell.roundTitle
            color: Theme.primary
        }
        AppText {
            objectName: "RoundFormatLabel"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: cell.roundFormat
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
    ScoreboardCell {
        id: game
        width: cell.width
    }
}

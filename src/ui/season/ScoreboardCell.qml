import QtQuick
import XB.Ui

// One game: the visitor on the left and the home club on the right, each on
// its colour, and the score between them with the visitor's runs first.
Card {
    id: cell
    property string homeName
    property string visitorName
    property string homeCity
    property string visitorCity
    property color homeColor: Theme.primary
    property color visitorColor: Theme.primary
    property string homeLogo
    property string visitorLogo
    property string score
    property bool isPlayerGame
    signal clicked()

    height: 76
    clip: true

    // A club's whole name on up to three lines, shrunk as far as it must; the
    // city alone where even that would overflow.
    component NameLabel: AppText {
        property bool mirrored
        anchors.fill: parent
        horizontalAlignment: mirrored ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: Theme.textOnHeader
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
    }

    component Side: Rectangle {
        id: side
        property string name
        property string city
        property string logo
        property bool mirrored
        width: (cell.width - scorePill.width) / 2 + Theme.radiusM
        height: cell.height
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusM
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, side.mirrored ? 0.28 : 0.0) }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, side.mirrored ? 0.0 : 0.28) }
            }
        }
        Rectangle {
            id: badge
            x: side.mirrored ? side.width - width - Theme.spacingM : Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40; radius: 20
            color: Qt.rgba(1, 1, 1, 0.94)
            Image {
                anchors.centerIn: parent
                width: 30; height: 30
                sourceSize: Qt.size(60, 60)
                source: side.logo
                fillMode: Image.PreserveAspectFit
                smooth: true; mipmap: true
            }
        }
        Item {
            x: side.mirrored ? Theme.radiusM + Theme.spacingS : badge.x + badge.width + Theme.spacingS
            width: side.width - badge.width - 2 * Theme.spacingM - Theme.radiusM - Theme.spacingS
            height: 38
            anchors.verticalCenter: parent.verticalCenter
            NameLabel {
                id: wholeName
                visible: false
                mirrored: side.mirrored
                text: side.name
            }
            NameLabel {
                objectName: "ShownName"
                readonly property bool fitsWhole: wholeName.contentWidth <= width
                                                  && wholeName.contentHeight <= height
                mirrored: side.mirrored
                text: fitsWhole || side.city.length === 0 ? side.name : side.city
            }
        }
    }

    Side {
        objectName: "VisitorBackground"
        name: cell.visitorName
        city: cell.visitorCity
        logo: cell.visitorLogo
        color: cell.visitorColor
        radius: Theme.radiusM
    }
    Side {
        objectName: "HomeBackground"
        x: cell.width - width
        name: cell.homeName
        city: cell.homeCity
        logo: cell.homeLogo
        color: cell.homeColor
        radius: Theme.radiusM
        mirrored: true
    }
    AppText { objectName: "VisitorTeamName"; visible: false; text: cell.visitorName }
    AppText { objectName: "HomeTeamName"; visible: false; text: cell.homeName }
    Rectangle {
        id: scorePill
        anchors.centerIn: parent
        width: 76
        height: cell.height
        color: Theme.card
        AppText {
            objectName: "ScoreLabel"
            anchors.centerIn: parent
            visible: text.length > 0
            text: cell.score
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
        AppText {
            anchors.centerIn: parent
            visible: cell.score.length === 0
            text: Translations.get("scoreboard_versus")
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
    }
    // The coach's game is ringed above the clubs' colours.
    Rectangle {
        anchors.fill: parent
        visible: cell.isPlayerGame
        radius: Theme.radiusM
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }
    MouseArea { anchors.fill: parent; onClicked: cell.clicked() }
    PlaySound { soundToPlay: FxManager.CLICK }
}

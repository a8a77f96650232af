import QtQuick
import XB.Ui

// One duel: the visitor's best player on the left, the home club's on the
// right, the statistic between them; the winner's logo stays on its side.
Card {
    id: cell
    height: 132
    clip: true

    component Side: Rectangle {
        id: side
        property string prefix
        property bool mirrored
        objectName: prefix + "Background"
        width: cell.width / 2
        height: cell.height
        radius: Theme.radiusM
        // Set from code in the club's colour.
        color: "transparent"
        Image {
            objectName: side.prefix + "TeamLogoOverlay"
            anchors.verticalCenter: parent.verticalCenter
            x: side.mirrored ? parent.width - width * 0.7 : -width * 0.3
            width: 120; height: 120
            sourceSize: Qt.size(200, 200)
            opacity: 0.16
            fillMode: Image.PreserveAspectFit
            smooth: true; mipmap: true
        }
        Item {
            id: portrait
            x: side.mirrored ? parent.width - width - Theme.spacingM : Theme.spacingM
            y: Theme.spacingXl + Theme.spacingXs
            width: 56; height: 56
            Rectangle { anchors.fill: parent; radius: 28; color: Qt.rgba(1, 1, 1, 0.92) }
            AvatarView {
                objectName: side.prefix + "PlayerAvatar"
                anchors.fill: parent
            }
            Image {
                objectName: side.prefix + "TeamLogo"
                anchors.centerIn: parent
                width: 40; height: 40
                sourceSize: Qt.size(80, 80)
                fillMode: Image.PreserveAspectFit
                smooth: true; mipmap: true
            }
        }
        AppText {
            objectName: side.prefix + "Stats"
            x: side.mirrored ? Theme.spacingM : portrait.x + portrait.width + Theme.spacingS
            width: side.width - portrait.width - 2 * Theme.spacingM - Theme.spacingS
            anchors.verticalCenter: portrait.verticalCenter
            horizontalAlignment: side.mirrored ? Text.AlignLeft : Text.AlignRight
            color: Theme.textOnHeader
            font.pixelSize: Theme.fontTitle
            font.weight: Font.ExtraBold
        }
        AppText {
            objectName: side.prefix + "PlayerName"
            x: Theme.spacingM
            width: side.width - 2 * Theme.spacingM
            anchors.top: portrait.bottom
            anchors.topMargin: Theme.spacingS
            horizontalAlignment: side.mirrored ? Text.AlignRight : Text.AlignLeft
            color: Theme.textOnHeader
            opacity: 0.92
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
        }
    }

    Side { prefix: "Visitor" }
    Side { prefix: "Home"; x: cell.width / 2; mirrored: true }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacingS
        width: label.implicitWidth + 2 * Theme.spacingM
        height: 24
        radius: 12
        color: Theme.card
        AppText {
            id: label
            objectName: "ComparisonLabel"
            anchors.centerIn: parent
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.letterSpacing: 0.8
            font.capitalization: Font.AllUppercase
        }
    }
}

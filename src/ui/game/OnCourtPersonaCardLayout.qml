import QtQuick
import XB.Ui

// The commentary card: a team's logo and a line after a big play, shown and
// hidden by its OnCourtPersonaCard class.
Card {
    id: card
    function shake() { shakeAnimation.restart() }
    // Sparks thrown out of the logo as the card lands.
    function sparkle() { sparks.restart() }
    visible: false
    opacity: 0
    z: 50
    height: Math.max(personaLogo.height, personaText.implicitHeight) + 2 * Theme.spacingM
    border.width: 2
    border.color: Theme.accent
    transform: Translate { id: shift }
    SequentialAnimation {
        id: shakeAnimation
        NumberAnimation { target: shift; property: "x"; to: 6; duration: 50 }
        NumberAnimation { target: shift; property: "x"; to: -6; duration: 80 }
        NumberAnimation { target: shift; property: "x"; to: 3; duration: 70 }
        NumberAnimation { target: shift; property: "x"; to: 0; duration: 60 }
    }
    Image {
        id: personaLogo
        objectName: "PersonaCardLogo"
        x: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40
        sourceSize: Qt.size(80, 80)
        fillMode: Image.PreserveAspectFit
        smooth: true; mipmap: true
    }
    Item {
        id: sparkOrigin
        anchors.centerIn: personaLogo
        property real spread: 0
        Repeater {
            model: 10
            Rectangle {
                readonly property real angle: index * 2 * Math.PI / 10
                readonly property real reach: 26 + (index % 3) * 9
                width: index % 2 ? 5 : 7
                height: width
                radius: width / 2
                color: index % 3 ? Theme.accent : Theme.primary
                x: Math.cos(angle) * reach * sparkOrigin.spread - width / 2
                y: Math.sin(angle) * reach * sparkOrigin.spread - height / 2
                opacity: sparkOrigin.spread > 0 ? 1 - sparkOrigin.spread : 0
                scale: 1.4 - 0.8 * sparkOrigin.spread
            }
        }
    }
    NumberAnimation {
        id: sparks
        target: sparkOrigin
        property: "spread"
        from: 0.05
        to: 1
        duration: 650
        easing.type: Easing.OutCubic
    }
    AppText {
        id: personaText
        objectName: "PersonaCardText"
        anchors.left: personaLogo.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }
}

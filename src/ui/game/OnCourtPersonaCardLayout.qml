import QtQuick
import XB.Ui

// The commentary card: a team's logo and a line after a big play, shown and
// hidden by its OnCourtPersonaCard class.
Card {
    function shake() { shakeAnimation.restart() }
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

import QtQuick
import XB.Ui

// Choosing a franchise: the emblem turns over to each franchise in turn, its
// name and motto type themselves out, and the big button joins it.
ScreenLayout {
    id: screen
    property color franchiseColor: Theme.primary
    property string typedTitle
    property string typedText
    property real typed: 1
    property string nextLogo

    // Called by the screen for each franchise presented.
    function present(name, description, logo, color) {
        typedTitle = name
        typedText = description
        franchiseColor = color
        nextLogo = logo
        typing.restart()
        turn.restart()
    }

    component RoundArrow: Rectangle {
        id: arrow
        property bool pointsLeft: false
        signal clicked()
        width: Theme.touchTarget; height: Theme.touchTarget; radius: width / 2
        color: Theme.card
        border.width: 1
        border.color: Theme.divider
        AppText {
            anchors.centerIn: parent
            text: arrow.pointsLeft ? "‹" : "›"
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        MouseArea { anchors.fill: parent; onClicked: arrow.clicked() }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_dashboard_franchise")
    }
    Column {
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingXxl
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingXl
        anchors.rightMargin: Theme.spacingXl
        spacing: Theme.spacingXl
        Item {
            width: parent.width
            height: 200
            Item {
                objectName: "DiamondContainer"
                anchors.centerIn: parent
                width: 168; height: 168
                transform: Rotation {
                    id: flip
                    origin.x: 84; origin.y: 84
                    axis { x: 0; y: 1; z: 0 }
                    angle: 0
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 124; height: 124; radius: 28
                    rotation: 45
                    color: screen.franchiseColor
                    Behavior on color { ColorAnimation { duration: 250 } }
                }
                MpFranchiseEmblem {
                    id: selection
                    objectName: "SelectionImage"
                    anchors.centerIn: parent
                    width: 96; height: 96
                    color: "#FFFFFF"
                }
            }
            Rectangle {
                id: particles
                objectName: "SelectionParticles"
                function play() { burst.restart() }
                anchors.centerIn: parent
                width: 200; height: 200; radius: 100
                color: "transparent"
                border.width: 6
                border.color: screen.franchiseColor
                opacity: 0
                ParallelAnimation {
                    id: burst
                    NumberAnimation { target: particles; property: "opacity"; from: 0.8; to: 0; duration: 600 }
                    NumberAnimation { target: particles; property: "scale"; from: 0.7; to: 1.4; duration: 600 }
                }
            }
            RoundArrow { objectName: "PreviousButton"; pointsLeft: true; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter }
            RoundArrow { objectName: "NextButton"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
        }
        AppText {
            objectName: "PageTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: screen.typedTitle.substring(0, Math.round(screen.typedTitle.length * screen.typed))
            color: screen.nextLogo.length > 0 ? screen.franchiseColor : Theme.text
            Behavior on color { ColorAnimation { duration: 250 } }
            // The opening invitation is longer than a franchise's name: it wraps rather than cut.
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.ExtraBold
        }
        AppText {
            objectName: "PageText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: screen.typedText.substring(0, Math.round(screen.typedText.length * screen.typed))
            color: Theme.textSecondary
        }
    }
    Item {
        objectName: "ValidateButton"
        signal clicked()
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXxl
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.spacingXl
        height: Theme.buttonHeight
        Rectangle {
            objectName: "ValidateButtonBackground"
            anchors.fill: parent
            radius: height / 2
            color: screen.franchiseColor
            Behavior on color { ColorAnimation { duration: 250 } }
            scale: validateArea.pressed ? 0.97 : 1
        }
        AppText {
            objectName: "ValidateButtonText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: Theme.textOnClub(screen.franchiseColor)
            font.weight: Font.Bold
        }
        MouseArea { id: validateArea; anchors.fill: parent; onClicked: parent.clicked() }
    }

    NumberAnimation { id: typing; target: screen; property: "typed"; from: 0; to: 1; duration: 250 }
    SequentialAnimation {
        id: turn
        NumberAnimation { target: flip; property: "angle"; to: 90; duration: 125; easing.type: Easing.InQuad }
        ScriptAction {
            script: {
                selection.logo = screen.nextLogo
                particles.play()
            }
        }
        NumberAnimation { target: flip; property: "angle"; to: 0; duration: 250; easing.type: Easing.OutBack }
    }
    MpLoadingLayer {}
}

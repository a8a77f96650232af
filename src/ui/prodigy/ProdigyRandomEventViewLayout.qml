import QtQuick
import XB.Ui

// A story event of the prodigy: a banner with the coach team's backdrop, or a
// portrait on a plain colour, the event's title and text, and its answers.
GamePopup {
    id: popup
    property bool hasPortrait: false
    property color portraitColor: Theme.dark ? "#2B3A55" : "#DCE6F5"
    property color portraitTextColor: Theme.dark ? "#FFFFFF" : "#0F2347"

    Rectangle {
        id: banner
        width: parent.width
        height: 132
        radius: Theme.radiusM
        clip: true
        color: popup.hasPortrait ? popup.portraitColor : Theme.header
        TeamBackground {
            objectName: "TeamBackground"
            anchors.fill: parent
            visible: !popup.hasPortrait
        }
        Rectangle { anchors.fill: parent; visible: !popup.hasPortrait; color: "#000000"; opacity: 0.35; radius: parent.radius }
        Image {
            objectName: "TeamLogo"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: 96; height: 96
            sourceSize: Qt.size(192, 192)
            fillMode: Image.PreserveAspectFit
            visible: false
        }
        AppText {
            objectName: "EventTitle"
            anchors.left: parent.left
            anchors.leftMargin: popup.hasPortrait ? 96 + 2 * Theme.spacingL : Theme.spacingL
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: popup.hasPortrait ? popup.portraitTextColor : Theme.textOnHeader
            font.pixelSize: Theme.fontTitle
            font.weight: Font.ExtraBold
        }
    }
    AppText {
        objectName: "EventText"
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        lineHeight: 1.15
    }
    Repeater {
        model: 3
        ProdigyChoiceButton {
            required property int index
            objectName: "ActionButton" + index
            label.objectName: "ActionButtonText" + index
            main: index === 0
            visible: false
        }
    }
}

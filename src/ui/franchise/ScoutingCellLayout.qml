import QtQuick
import XB.Ui

// One continent's card: its skyline with its name, the scout and what he is
// doing, and a mark when he waits for a decision or can level up.
Card {
    id: card
    height: 172
    clip: true

    Rectangle {
        objectName: "CardButton"
        signal clicked()
        anchors.fill: parent
        radius: parent.radius
        color: area.pressed ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
        z: 3
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    Item {
        id: header
        width: parent.width
        height: 96
        Image {
            objectName: "ContinentImage"
            anchors.fill: parent
            sourceSize: Qt.size(824, 192)
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.3; color: "transparent" }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.55) }
            }
        }
        AppText {
            objectName: "ContinentName"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
            color: "white"
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
    }

    Column {
        anchors.top: header.bottom
        anchors.topMargin: Theme.spacingM
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.right: badges.left
        anchors.rightMargin: Theme.spacingS
        spacing: 2
        AppText {
            objectName: "ScoutName"
            width: parent.width
            elide: Text.ElideRight
            font.weight: Font.Bold
        }
        AppText {
            objectName: "ScoutStatus"
            width: parent.width
            elide: Text.ElideRight
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }

    Item {
        id: badges
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: Math.max(waiting.width, levelUp.width)
        Rectangle {
            id: waiting
            objectName: "WaitingDecisionButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: waitingText.implicitWidth + 2 * Theme.spacingM
            height: 28
            radius: 14
            color: Theme.accent
            visible: false
            AppText {
                id: waitingText
                anchors.centerIn: parent
                text: Translations.get("international_decide_badge")
                color: "#1B1300"
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
        }
        Rectangle {
            id: levelUp
            objectName: "LevelUpAvailableButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: levelUpText.implicitWidth + 2 * Theme.spacingM
            height: 28
            radius: 14
            color: Theme.success
            visible: false
            AppText {
                id: levelUpText
                anchors.centerIn: parent
                text: Translations.get("scout_level_up_badge")
                color: "white"
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
        }
    }
}

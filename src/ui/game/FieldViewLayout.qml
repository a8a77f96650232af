import QtQuick
import XB.Ui

// The live game on a field: the pitcher on the mound, the batter at the
// plate, the runners on their bases, with the outs, the pitcher's line and
// the last play below.
Card {
    id: fieldCard

    // One player on the field: his portrait ringed in his club's colour, his
    // level badge beside it and his name below.
    component Spot: Item {
        id: spot
        property string playerName
        property color teamColor: "transparent"
        readonly property color ringColor: spot.teamColor.a === 0 ? Theme.primary : spot.teamColor
        width: 110
        height: 58
        Rectangle {
            id: dot
            anchors.horizontalCenter: parent.horizontalCenter
            width: 34; height: 34; radius: 17
            color: spot.ringColor
            border.width: 2; border.color: "white"
            AppText {
                anchors.centerIn: parent
                visible: !portrait.visible
                text: spot.playerName.length > 0 ? spot.playerName.charAt(0) : ""
                color: "white"
                font.pixelSize: Theme.fontLabel
                font.weight: Font.ExtraBold
            }
            AvatarView { id: portrait; objectName: "AvatarView"; anchors.fill: parent; anchors.margins: 3 }
        }
        LevelBadge {
            objectName: "PlayerIcon"
            badgeColor: spot.ringColor
            scale: 0.62
            x: dot.x + dot.width - 12; y: dot.y + dot.height - 18
        }
        Rectangle {
            objectName: "NameContainer"
            anchors.top: dot.bottom; anchors.topMargin: 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(spot.width, nameText.implicitWidth + 12); height: 20; radius: 10
            color: Qt.darker(spot.ringColor, 1.6)
            AppText {
                id: nameText
                objectName: "PlayerName"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, spot.width - 12)
                elide: Text.ElideRight
                text: spot.playerName
                color: "white"
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
        }
    }

    Item {
        id: park
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingM
        height: width * 0.9
        clip: true
        Rectangle { anchors.fill: parent; radius: Theme.radiusM; color: Theme.field }
        // Outfield stripes.
        Repeater {
            model: 6
            Rectangle { y: index * park.height / 6; width: park.width; height: park.height / 12; color: Qt.rgba(1, 1, 1, 0.05) }
        }
        // The infield dirt and grass.
        Rectangle {
            id: diamond
            width: park.width * 0.42; height: width
            rotation: 45
            x: (park.width - width) / 2
            y: park.height * 0.3
            color: "#C98E5A"
            radius: 6
            Rectangle { anchors.centerIn: parent; width: parent.width * 0.72; height: width; color: Theme.field; radius: 4 }
        }
        Rectangle { width: 22; height: 22; radius: 11; color: "#C98E5A"; x: park.width / 2 - 11; y: diamond.y + diamond.height / 2 - 11 }
        Spot { objectName: "PitcherView"; visible: false; x: park.width / 2 - width / 2; y: diamond.y + diamond.height / 2 - 17 }
        Spot { objectName: "BatterView"; visible: false; x: park.width / 2 - width / 2; y: diamond.y + diamond.height * 1.12 - 24 }
        Spot { objectName: "FirstBaseView"; visible: false; x: park.width / 2 + diamond.width * 0.7 - width / 2; y: diamond.y + diamond.height / 2 - 17 }
        Spot { objectName: "SecondBaseView"; visible: false; x: park.width / 2 - width / 2; y: diamond.y - diamond.height * 0.2 - 17 }
        Spot { objectName: "ThirdBaseView"; visible: false; x: park.width / 2 - diamond.width * 0.7 - width / 2; y: diamond.y + diamond.height / 2 - 17 }
    }
    Column {
        anchors.top: park.bottom
        anchors.topMargin: Theme.spacingM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        spacing: Theme.spacingXs
        AppText { objectName: "FieldOutsLabel"; font.pixelSize: Theme.fontBody; font.weight: Font.Bold; color: Theme.text }
        AppText { objectName: "PitcherInfo"; width: parent.width; elide: Text.ElideRight; font.pixelSize: Theme.fontLabel; color: Theme.textSecondary }
        AppText { objectName: "LastResultLabel"; width: parent.width; wrapMode: Text.WordWrap; font.pixelSize: Theme.fontLabel; font.weight: Font.DemiBold; color: Theme.primary }
    }
}

import QtQuick
import XB.Ui

// One epic badge: its picture in a border tinted by rarity or level, a halo
// once owned, and its name. Its EpicSkillCell class fills it.
Item {
    id: cell
    property var difficultyColors: ["#5E7C99", "#2E9E62", "#2F6FD8", "#8E44D6", "#E0A21F"]
    property real lockedAlpha: 0.3
    property bool showName: true
    property string skill1Sprite: "contact"
    property string skill2Sprite: "power"
    property string skill3Sprite: "speed"
    property string skill4Sprite: "glove"
    property string miscSprite: "star"
    property string pitcherSkill1Sprite: "pitch"
    property string pitcherSkill2Sprite: "control"
    property string pitcherSkill3Sprite: "strikeout"
    width: 104
    height: 118

    Rectangle {
        id: halo
        objectName: "Halo"
        visible: false
        anchors.horizontalCenter: badge.horizontalCenter
        anchors.verticalCenter: badge.verticalCenter
        width: badge.width + 18
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 4
        border.color: borderShape.color
        opacity: 0.45
    }
    Item {
        id: badge
        objectName: "IconCanvas"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 9
        width: 68
        height: 68
        Rectangle {
            id: borderShape
            objectName: "BadgeBorder"
            anchors.fill: parent
            radius: width / 2
            color: cell.difficultyColors[0]
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: width / 2
                color: Qt.darker(borderShape.color, 1.35)
            }
        }
        BadgeGlyph {
            objectName: "BadgeIcon"
            anchors.centerIn: parent
            width: 36
            height: 36
        }
    }
    // The owned mark sits on the badge's rim.
    Rectangle {
        visible: halo.visible
        x: badge.x + badge.width - width + 2
        y: badge.y - 2
        width: 24
        height: 24
        radius: 12
        color: Theme.success
        border.width: 2
        border.color: Theme.card
        Icon { anchors.centerIn: parent; name: "checkmark"; width: 14; height: 14; color: "#FFFFFF" }
    }
    AppText {
        objectName: "BadgeName"
        visible: cell.showName
        anchors.top: badge.bottom
        anchors.topMargin: Theme.spacingM
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Item {
        objectName: "CellButton"
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}

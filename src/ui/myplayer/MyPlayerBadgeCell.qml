import QtQuick
import XB.Ui

// One badge: its picture in a medal ringed in the colour of its difficulty
// and its name; dimmed and locked until won.
Item {
    id: cell
    property var badge: ({})
    signal clicked()
    readonly property var difficultyColors: ["#8A94A3", "#2E9E5B", "#2F6FD6", "#8E44C9"]
    readonly property color ring: difficultyColors[Math.max(0, Math.min(3, badge.difficulty || 0))]
    readonly property bool unlocked: badge.unlocked === true
    width: 104
    height: 112

    Rectangle {
        id: medal
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacingXs
        width: 68; height: 68; radius: 34
        // A won badge keeps a light medal in both looks, so its picture reads the same.
        color: cell.unlocked ? Qt.tint("#FFFFFF", Qt.rgba(cell.ring.r, cell.ring.g, cell.ring.b, 0.25)) : Theme.cardRaised
        border.width: 4
        border.color: cell.unlocked ? cell.ring : Theme.divider
        scale: area.pressed ? 0.94 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }
        Image {
            anchors.centerIn: parent
            width: 40; height: 40
            source: cell.badge.icon || ""
            sourceSize: Qt.size(96, 96)
            opacity: cell.unlocked ? 1 : 0.3
        }
        Rectangle {
            visible: !cell.unlocked
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -2
            width: 24; height: 24; radius: 12
            color: Theme.textMuted
            Icon { anchors.centerIn: parent; width: 12; height: 12; name: "lock"; color: "#FFFFFF" }
        }
    }
    AppText {
        anchors.top: medal.bottom
        anchors.topMargin: Theme.spacingXs
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: cell.badge.name || ""
        color: cell.unlocked ? Theme.text : Theme.textMuted
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
}

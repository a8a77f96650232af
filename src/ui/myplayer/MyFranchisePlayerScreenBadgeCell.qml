import QtQuick
import XB.Ui

// One badge of the career: a medal ringed in its difficulty's colour with
// its name below, dimmed while it is still locked.
Column {
    id: cell
    property string badgeName
    property string description
    property int difficulty: 0
    property bool unlocked: false
    readonly property var difficultyColors: ["#8A94A3", "#2FA36B", "#2D7FF9", "#B15CE6"]
    readonly property color ringColor: difficultyColors[Math.max(0, Math.min(3, difficulty))]
    spacing: Theme.spacingXs
    opacity: unlocked ? 1 : 0.4

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64; height: 64; radius: 32
        color: Theme.cardRaised
        border.width: 4
        border.color: cell.ringColor
        Rectangle {
            anchors.centerIn: parent
            width: 40; height: 40; radius: 20
            color: Qt.rgba(cell.ringColor.r, cell.ringColor.g, cell.ringColor.b, 0.18)
            AppText {
                anchors.centerIn: parent
                text: cell.badgeName.length > 0 ? cell.badgeName.charAt(0).toUpperCase() : ""
                color: cell.ringColor
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.ExtraBold
            }
        }
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        horizontalAlignment: Text.AlignHCenter
        text: cell.badgeName
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
    }
}

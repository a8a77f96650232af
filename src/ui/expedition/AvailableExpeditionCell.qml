import QtQuick
import XB.Ui

// An offered expedition: its name and one full pick per difficulty step.
Card {
    id: cell
    property string expeditionName
    property int difficulty: 1
    property real difficultyAlpha: 0.2
    signal clicked()

    width: parent ? parent.width : 0
    height: 76

    AppText {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.right: picks.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        text: cell.expeditionName
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
    }
    Row {
        id: picks
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Repeater {
            model: 3
            Image {
                width: 26; height: 26
                opacity: index > cell.difficulty ? cell.difficultyAlpha : 1
                source: "qrc:/assets/Pictures/Expedition/difficulty.png"
                sourceSize: Qt.size(52, 52)
            }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: cell.clicked() }
}

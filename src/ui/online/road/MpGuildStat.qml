import QtQuick
import XB.Ui

// One figure of a guild page: a caption over a large value, the value named
// for its screen.
Card {
    id: stat
    property string caption
    property string valueName
    property color valueColor: Theme.text
    height: 76
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        SectionHeader { width: parent.width; text: stat.caption; elide: Text.ElideRight }
        AppText {
            objectName: stat.valueName
            width: parent.width
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: stat.valueColor
        }
    }
}

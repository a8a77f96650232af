import QtQuick
import XB.Ui

// One budget of the details dialog; the chosen one takes the selected colours.
Item {
    id: cell
    property string title
    property string subtitle
    property bool selected: false
    property color backgroundDefaultColor: Theme.cardRaised
    property color backgroundSelectedColor: Theme.primary
    property color iconDefaultColor: Theme.textMuted
    property color iconSelectedColor: Theme.accent
    property color titleDefaultColor: Theme.text
    property color titleSelectedColor: Theme.textOnPrimary
    property color subtitleDefaultColor: Theme.textSecondary
    property color subtitleSelectedColor: Theme.textOnPrimary
    signal clicked()

    width: parent ? parent.width : 0
    height: 60

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusM
        color: cell.selected ? cell.backgroundSelectedColor : cell.backgroundDefaultColor
        border.width: 1
        border.color: Theme.divider
        Behavior on color { ColorAnimation { duration: 250 } }
    }
    Rectangle {
        id: icon
        x: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 14; height: 14
        radius: 7
        color: cell.selected ? cell.iconSelectedColor : cell.iconDefaultColor
        Behavior on color { ColorAnimation { duration: 250 } }
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            width: parent.width
            text: cell.title
            font.weight: Font.Bold
            color: cell.selected ? cell.titleSelectedColor : cell.titleDefaultColor
            Behavior on color { ColorAnimation { duration: 250 } }
        }
        AppText {
            width: parent.width
            text: cell.subtitle
            font.pixelSize: Theme.fontLabel
            color: cell.selected ? cell.subtitleSelectedColor : cell.subtitleDefaultColor
            Behavior on color { ColorAnimation { duration: 250 } }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: cell.clicked() }
}

import QtQuick
import XB.Ui

// One row of the shell's menus: a round mark, a title, an optional hint and
// a chevron; the whole row is the button.
Item {
    id: row
    property string mark
    property string icon
    property color accent: Theme.primary
    property string title
    property string hint
    property bool highlighted: false
    property alias background: surface
    signal clicked()
    width: parent ? parent.width : 360
    height: Math.max(64, textColumn.implicitHeight + 2 * Theme.spacingM)

    Rectangle {
        id: surface
        objectName: "CellBackground"
        anchors.fill: parent
        radius: Theme.radiusS
        color: area.pressed ? Theme.cardRaised : (row.highlighted ? Theme.primarySoft : "transparent")
    }
    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40; radius: 20
        color: row.accent
        AppText {
            anchors.centerIn: parent
            visible: !iconItem.visible
            text: row.mark
            color: Theme.textOnPrimary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.ExtraBold
        }
        Icon {
            id: iconItem
            objectName: "Icon"
            anchors.centerIn: parent
            width: 22; height: 22
            visible: name.length > 0
            name: row.icon
        }
    }
    Column {
        id: textColumn
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "Title"
            width: parent.width
            text: row.title
            color: row.highlighted ? Theme.primary : Theme.text
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "Hint"
            width: parent.width
            visible: text.length > 0
            text: row.hint
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.WordWrap
        }
    }
    // A chevron pointing right.
    Item {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 12; height: 16
        Rectangle { width: 9; height: 2; radius: 1; color: Theme.textMuted; x: 1; y: 4; rotation: 45 }
        Rectangle { width: 9; height: 2; radius: 1; color: Theme.textMuted; x: 1; y: 10; rotation: -45 }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.clicked() }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}

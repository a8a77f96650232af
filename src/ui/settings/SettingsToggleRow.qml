import QtQuick
import XB.Ui

// A settings row with its switch: a tap anywhere on the row flips the switch
// through the screen's code; the switch itself only shows the state.
Item {
    id: row
    property string title
    property string hint
    property alias toggleName: toggle.objectName
    signal clicked()
    width: parent ? parent.width : 360
    height: Math.max(60, textColumn.implicitHeight + 2 * Theme.spacingM)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusS
        color: area.pressed ? Theme.cardRaised : "transparent"
    }
    Column {
        id: textColumn
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.right: toggle.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            width: parent.width
            text: row.title
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
        }
        AppText {
            width: parent.width
            visible: text.length > 0
            text: row.hint
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.WordWrap
        }
    }
    AppSwitch {
        id: toggle
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        checkable: false
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.clicked() }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}

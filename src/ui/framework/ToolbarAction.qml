import QtQuick
import XB.Ui

// A small labelled action on a screen's toolbar.
Rectangle {
    id: action
    property string label
    signal clicked()
    width: Math.max(32, actionLabel.implicitWidth + 2 * Theme.spacingM)
    height: 32
    radius: 16
    color: Qt.rgba(1, 1, 1, actionArea.pressed ? 0.30 : 0.16)
    AppText {
        id: actionLabel
        anchors.centerIn: parent
        text: action.label
        color: Theme.textOnHeader
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
    }
    MouseArea { id: actionArea; anchors.fill: parent; onClicked: action.clicked() }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}

import QtQuick
import XB.Ui

// A strategy of the picker: its name, what it does, and a mark when it is
// the one in use.
Rectangle {
    id: row
    signal clicked()
    width: parent ? parent.width : 360
    height: Math.max(64, texts.implicitHeight + 2 * Theme.spacingM)
    radius: Theme.radiusS
    color: area.pressed ? Theme.primarySoft : Theme.cardRaised
    border.width: mark.visible ? 2 : 0
    border.color: Theme.primary
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.right: mark.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs
        AppText {
            objectName: "StrategyTitle"
            width: parent.width
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
        }
        AppText {
            objectName: "StrategyDescription"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
    }
    Rectangle {
        id: mark
        objectName: "SelectedMark"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 28; height: 28
        radius: 14
        color: Theme.primary
        visible: false
        AppText {
            anchors.centerIn: parent
            text: "✓"
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            color: Theme.textOnPrimary
        }
        NumberAnimation on scale {
            id: markPop
            objectName: "SelectedMarkAnimation"
            running: false
            from: 0.4; to: 1
            duration: 220
            easing.type: Easing.OutBack
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.clicked()
    }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}

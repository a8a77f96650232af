import QtQuick
import XB.Ui

// One entry of the clubhouse: an icon on a tinted disc and its caption. Its
// ClubhouseCell class tints both in the club's colour in the light look.
Card {
    id: cell
    property string iconName
    property string caption
    property bool shouldColorizeIcon: true
    signal clicked()
    height: 112

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingS
        spacing: Theme.spacingS
        Rectangle {
            objectName: "IconBackground"
            property color tint: Theme.primary
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48; height: 48; radius: 24
            color: Qt.rgba(tint.r, tint.g, tint.b, Theme.dark ? 0.28 : 0.12)
            Icon {
                objectName: "Icon"
                anchors.centerIn: parent
                width: 28; height: 28
                name: cell.iconName
                color: Theme.dark ? "#E6ECF5" : Theme.primary
            }
        }
        AppText {
            objectName: "Label"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            text: cell.caption
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: area.pressed ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}

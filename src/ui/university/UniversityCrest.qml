import QtQuick
import XB.Ui

// A university's crest: a shield in its colour with its initials, or the
// user's logo on white. The screens set `tint`, `source` and the initials.
Rectangle {
    id: crest
    // A plain value: a colour set from code must outlive a theme switch.
    property color tint: "#2E5E4E"
    property alias source: picture.source
    // The name of the initials label, which the screens bind.
    property string subIconName
    property real initialsSize: height * 0.36
    width: 48
    height: 48
    radius: width * 0.28
    color: tint
    border.width: Theme.dark ? 1 : 0
    border.color: Qt.rgba(1, 1, 1, 0.14)

    // A lighter band across the top, as on a pennant.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 3
        height: parent.height * 0.18
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.22)
        visible: initials.visible
    }
    AppText {
        id: initials
        objectName: crest.subIconName
        anchors.centerIn: parent
        anchors.verticalCenterOffset: parent.height * 0.06
        textFormat: Text.PlainText
        color: "#FFFFFF"
        font.pixelSize: crest.initialsSize
        font.weight: Font.ExtraBold
        font.letterSpacing: 0.5
    }
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: 4
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(192, 192)
        smooth: true
    }
}

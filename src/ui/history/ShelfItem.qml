import QtQuick
import XB.Ui

// A trophy of the shelf: lit in full colour once won, greyed until then.
Item {
    id: item
    property bool lit: false
    property string kind
    property string mark
    property string label
    property color litColor: Theme.accent
    // An unlit trophy.
    property color disabledTextColor: "#9AA3B0"
    property color disabledTextDarkColor: "#5B6677"
    property color disabledImageColor: Theme.dark ? "#3A4558" : "#D3D9E2"
    width: 76
    height: 84

    Rectangle {
        id: badge
        anchors.horizontalCenter: parent.horizontalCenter
        width: 56; height: 56
        radius: 28
        color: item.lit ? Qt.rgba(item.litColor.r, item.litColor.g, item.litColor.b, Theme.dark ? 0.22 : 0.14)
                        : Theme.cardRaised
        TrophyGlyph {
            objectName: "Image"
            anchors.centerIn: parent
            width: 34; height: 34
            kind: item.kind
            mark: item.mark
            color: item.lit ? item.litColor : item.disabledImageColor
            markColor: Theme.dark ? "#16233A" : "#FFFFFF"
        }
    }
    AppText {
        objectName: "Label"
        anchors.top: badge.bottom
        anchors.topMargin: Theme.spacingXs
        anchors.horizontalCenter: parent.horizontalCenter
        text: item.label
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        color: item.lit ? Theme.text : (Theme.dark ? item.disabledTextDarkColor : item.disabledTextColor)
    }
}

import QtQuick
import XB.Ui

// One of the four strategy slots of a team, as a tab of the strategy picker.
Rectangle {
    id: chip
    property string text
    property bool checked: false
    signal clicked()
    height: 36
    radius: height / 2
    color: checked ? Theme.primary : Theme.primarySoft
    AppText {
        anchors.centerIn: parent
        width: parent.width - Theme.spacingS
        horizontalAlignment: Text.AlignHCenter
        text: chip.text
        elide: Text.ElideRight
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        color: chip.checked ? Theme.textOnPrimary : Theme.primary
    }
    MouseArea { anchors.fill: parent; onClicked: chip.clicked() }
}

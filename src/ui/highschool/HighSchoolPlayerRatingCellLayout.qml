import QtQuick
import XB.Ui

// One rating of a school player: its icon and name, a bar, the value and
// the train button. The roster screen sets every widget.
Item {
    width: parent ? parent.width : 320
    height: 40
    Rectangle {
        id: icon
        objectName: "Icon"
        property alias text: iconLetter.text
        property bool isPitcher: false
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 26; height: 26; radius: 13
        color: isPitcher ? Theme.caution : Theme.success
        AppText { id: iconLetter; anchors.centerIn: parent; color: "#FFFFFF"; font.weight: Font.Bold; font.pixelSize: Theme.fontCaption }
    }
    AppText {
        id: ratingLabel
        objectName: "StatsLabel"
        anchors.left: icon.right
        anchors.leftMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        elide: Text.ElideRight
        font.pixelSize: Theme.fontLabel
    }
    Rectangle {
        objectName: "StatsProgressBar"
        // The filled share, 0 to 1.
        property real value: 0
        anchors.left: ratingLabel.right
        anchors.leftMargin: Theme.spacingS
        anchors.right: ratingValue.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        height: 6; radius: 3
        color: Theme.dark ? "#2A3448" : "#E4E9F0"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, parent.value))
            height: parent.height; radius: 3
            color: Theme.primary
            Behavior on width { NumberAnimation { duration: 250 } }
        }
    }
    AppText {
        id: ratingValue
        objectName: "StatsRating"
        anchors.right: train.visible ? train.left : parent.right
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        horizontalAlignment: Text.AlignRight
        font.weight: Font.Bold
    }
    Rectangle {
        id: train
        objectName: "TrainButton"
        signal clicked()
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 28; height: 28; radius: 14
        color: Theme.primary
        AppText { anchors.centerIn: parent; text: "+"; color: Theme.textOnPrimary; font.weight: Font.Bold }
        MouseArea { anchors.fill: parent; onClicked: train.clicked() }
    }
}

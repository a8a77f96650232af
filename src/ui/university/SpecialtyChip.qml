import QtQuick
import XB.Ui

// A recruiting specialty of a university's coach: a dot, green once the
// coach has told it, red while it is a secret, and its text. A StatsChip
// class sets it.
Rectangle {
    id: chip
    signal clicked()
    implicitWidth: content.implicitWidth + 2 * Theme.spacingM
    implicitHeight: 34
    radius: height / 2
    color: Theme.cardRaised
    border.width: 1
    border.color: Theme.divider

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacingS
        Row {
            objectName: "ChipImages"
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { width: 10; height: 10; radius: 5; color: ColorUtils.redChipColor }
        }
        AppText {
            objectName: "ChipText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
        AppText { objectName: "GradeRatingLabel"; visible: false }
        Icon { objectName: "ChipArrow"; visible: false; width: 0 }
    }
    Item { objectName: "ChipDisabled"; visible: false }
}

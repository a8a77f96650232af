import QtQuick
import XB.Ui

// A rating chip: tier bars, the rating's text and the tier's arrow. Its
// StatsChip class sets it; a tap explains the tier.
Rectangle {
    id: chip
    // The arrow of each tier, from the lowest.
    property var arrows: ["chip_arrow_0", "chip_arrow_1", "chip_arrow_2", "chip_arrow_3"]
    signal clicked()
    implicitWidth: content.implicitWidth + 2 * Theme.spacingM
    implicitHeight: 36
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
            spacing: 2
            height: 18
            Rectangle { anchors.bottom: parent.bottom; width: 4; height: 6; radius: 2; color: ColorUtils.redChipColor }
            Rectangle { anchors.bottom: parent.bottom; width: 4; height: 10; radius: 2; color: ColorUtils.orangeChipColor }
            Rectangle { anchors.bottom: parent.bottom; width: 4; height: 14; radius: 2; color: ColorUtils.yellowChipColor }
            Rectangle { anchors.bottom: parent.bottom; width: 4; height: 18; radius: 2; color: ColorUtils.greenChipColor }
        }
        AppText {
            objectName: "ChipText"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
        AppText {
            objectName: "GradeRatingLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
        Icon {
            objectName: "ChipArrow"
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            color: Theme.textSecondary
        }
    }
    Rectangle {
        objectName: "ChipDisabled"
        anchors.fill: parent
        radius: parent.radius
        color: Theme.card
        opacity: 0.6
        visible: false
    }
    MouseArea { anchors.fill: parent; onClicked: chip.clicked() }
}

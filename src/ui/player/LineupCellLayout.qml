import QtQuick
import XB.Ui

// One roster row: level badge, name with position, up to four statistic
// columns, morale and energy bars. Its LineupCell class fills it.
Item {
    id: cell
    signal clicked()
    width: parent ? parent.width : 360
    height: 64

    function bandColor(band) {
        return [ColorUtils.bottomEnergyColor, ColorUtils.lowEnergyColor, ColorUtils.mediumEnergyColor,
                ColorUtils.highEnergyColor, ColorUtils.topEnergyColor][Math.max(0, Math.min(4, band))]
    }

    Rectangle {
        objectName: "CellBackground"
        property bool inLineup: false
        anchors.fill: parent
        radius: Theme.radiusS
        color: inLineup ? (Theme.dark ? "#1C2A45" : "#EAF1FE") : Theme.card
        border.width: 1
        border.color: Theme.divider
        scale: area.pressed ? 0.98 : 1
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
    Rectangle {
        objectName: "LineupDottedLine"
        property color badgeColor: "transparent"
        visible: false
        width: 4; radius: 2
        anchors.left: parent.left; anchors.top: parent.top; anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingS
        color: badgeColor.a === 0 ? Theme.primary : badgeColor
    }
    Item {
        id: badge
        objectName: "LevelImageButton"
        signal clicked()
        width: 40; height: 40
        anchors.left: parent.left; anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        LevelBadge {
            objectName: "LevelImage"
            anchors.centerIn: parent
        }
        MouseArea { anchors.fill: parent; onClicked: badge.clicked() }
    }
    AppText {
        objectName: "PlayerName"
        property bool injured: false
        anchors.left: badge.right; anchors.leftMargin: Theme.spacingS
        // A trade's row hides the columns: the name runs up to the remove button.
        anchors.right: clear.visible ? clear.left : stats.left; anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -5
        color: injured ? Theme.danger : Theme.text
        font.pixelSize: Theme.fontLabel + 1
        font.weight: Font.DemiBold
        lineHeight: 0.95
        // One line per part (name, then the mark or the contract), each cut short alone.
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.NoWrap
    }
    Row {
        anchors.left: badge.right; anchors.leftMargin: Theme.spacingS
        anchors.bottom: parent.bottom; anchors.bottomMargin: Theme.spacingS
        spacing: Theme.spacingXs
        Repeater {
            model: ["MoraleBar", "EnergyBar"]
            Rectangle {
                objectName: modelData
                property int band: 4
                property int value: 100
                width: 40; height: 4; radius: 2
                color: Theme.divider
                Rectangle { width: parent.width * Math.max(0.05, parent.value / 100); height: parent.height; radius: 2; color: cell.bandColor(parent.band) }
            }
        }
    }
    Row {
        id: stats
        anchors.right: parent.right; anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: ["Stat1", "Stat2", "Stat3", "Stat4"]
            Item {
                width: 42
                height: 20
                AppText {
                    objectName: modelData
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
            }
        }
    }
    // The remove button of a trade's rows, over the columns it replaces.
    Rectangle {
        id: clear
        objectName: "ClearButton"
        signal clicked()
        visible: false
        width: 32; height: 32; radius: 16
        anchors.right: parent.right; anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        color: clearArea.pressed ? Theme.danger : Theme.cardRaised
        border.width: 1
        border.color: Theme.divider
        AppText { anchors.centerIn: parent; text: "✕"; color: clearArea.pressed ? "white" : Theme.danger; font.weight: Font.Bold }
        MouseArea { id: clearArea; anchors.fill: parent; onClicked: clear.clicked() }
    }
}

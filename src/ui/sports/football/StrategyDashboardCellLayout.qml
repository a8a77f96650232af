import QtQuick
import XB.Ui

// A play of the team's memory: the side it belongs to, its name and how often
// it worked, with a bar of that rate.
Rectangle {
    id: row
    property bool isOffense: true
    property real successRate: 0
    width: parent ? parent.width : 360
    height: 60
    radius: Theme.radiusS
    color: Theme.card
    border.width: Theme.dark ? 1 : 0
    border.color: Theme.divider
    Rectangle {
        id: side
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 26
        radius: Theme.radiusS
        color: row.isOffense ? Theme.primary : Theme.caution
        AppText {
            anchors.centerIn: parent
            text: row.isOffense ? "OFF" : "DEF"
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            color: Theme.textOnPrimary
        }
    }
    Column {
        anchors.left: side.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: rate.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs
        AppText {
            objectName: "StrategyName"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
        Rectangle {
            width: parent.width
            height: 5
            radius: 2.5
            color: Theme.divider
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, row.successRate))
                height: parent.height
                radius: parent.radius
                color: row.successRate >= 0.5 ? Theme.success : row.successRate >= 0.3 ? Theme.warning : Theme.danger
            }
        }
    }
    AppText {
        id: rate
        objectName: "StrategySuccessRate"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
        color: Theme.primary
    }
}

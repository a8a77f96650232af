import QtQuick
import XB.Ui

// One statistic of two players: the first player's bar grows to the left
// from the middle, the second's to the right, each in its team's colour.
Item {
    id: chart
    implicitHeight: 62

    component SideBar: Item {
        id: side
        property bool mirrored
        property alias barColor: fill.color
        property alias barObjectName: fill.objectName
        property alias holderObjectName: holder.objectName
        height: 12
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.dark ? "#2A3448" : "#E4E9F0"
        }
        Item {
            id: holder
            // The bar's fill fraction 0..1, set by the chart's code.
            property real fraction: 0
            anchors.fill: parent
            Rectangle {
                id: fill
                height: parent.height
                radius: height / 2
                width: Math.max(0, parent.width * Math.min(1, parent.fraction))
                x: side.mirrored ? parent.width - width : 0
                // The team's colour, set by the chart's code.
                color: "#7C8BA6"
                Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
            }
        }
    }

    component Value: AppText {
        property bool isBold: false
        font.pixelSize: Theme.fontBody
        font.weight: isBold ? Font.ExtraBold : Font.Normal
        color: isBold ? Theme.text : Theme.textSecondary
    }

    AppText {
        objectName: "ChartLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Bold
        font.letterSpacing: 0.6
    }
    Value {
        objectName: "FirstStatsValue"
        anchors.left: parent.left
        anchors.top: parent.top
    }
    Value {
        objectName: "SecondStatsValue"
        anchors.right: parent.right
        anchors.top: parent.top
    }
    Row {
        id: bars
        anchors.left: parent.left
        anchors.right: parent.right
        y: 24
        spacing: 6
        SideBar {
            width: (bars.width - bars.spacing) / 2
            mirrored: true
            barObjectName: "FirstProgressBarBackground"
            holderObjectName: "FirstProgressBar"
        }
        SideBar {
            width: (bars.width - bars.spacing) / 2
            barObjectName: "SecondProgressBarBackground"
            holderObjectName: "SecondProgressBar"
        }
    }
    Value {
        objectName: "FirstPlayerName"
        anchors.left: parent.left
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: Theme.spacingS
        anchors.top: bars.bottom
        anchors.topMargin: 4
        font.pixelSize: Theme.fontCaption
    }
    Value {
        objectName: "SecondPlayerName"
        anchors.right: parent.right
        anchors.left: parent.horizontalCenter
        anchors.leftMargin: Theme.spacingS
        anchors.top: bars.bottom
        anchors.topMargin: 4
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.fontCaption
    }
}

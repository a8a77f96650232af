import QtQuick
import XB.Ui

// The layout of a line chart: its plotting area, the Y range written at
// its left edge and the templates its code draws from.
Item {
    id: chart
    property real chartHeight: 150
    property real sideMargins: 30
    property real dataPointSize: 12
    property color defaultLineColor: Theme.primary
    property color dataLinesColor: Theme.primary
    property real minX: 0
    property real maxX: 1
    property real minY: 0
    property real maxY: 1
    property bool showLabels: false
    property bool showLegend: true
    property bool isFloatData: true
    property real legendY: -22
    property point labelOffset: Qt.point(0, 14)

    property Component dataPointTemplate: Rectangle {
        property real anchoredX
        property real anchoredY
        radius: 3
        // Set by the chart's code.
        color: "#7C8BA6"
        border.width: 2
        border.color: Theme.card
    }
    property Component lineTemplate: Rectangle {
        property real anchoredX
        property real anchoredY
        // Joining bars of a projection are drawn lighter until made solid.
        property bool isSolid: false
        height: 3
        radius: 1.5
        antialiasing: true
        opacity: isSolid ? 1 : 0.5
    }
    property Component xLabel: AppText {
        property real anchoredX
        property real anchoredY
        property real centerX
        onCenterXChanged: x = centerX - width / 2
        onWidthChanged: x = centerX - width / 2
        color: Theme.textSecondary
        // A plate behind the text keeps it readable over the chart's lines.
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.margins: -2
            radius: 3
            color: Theme.card
            opacity: 0.9
        }
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
    }

    implicitHeight: chartHeight + 40

    Item {
        objectName: "Content"
        x: chart.sideMargins
        y: 10
        width: chart.width - 2 * chart.sideMargins
        height: chart.chartHeight
    }
    AppText {
        objectName: "YMaxLabel"
        x: 2
        y: 4
        color: Theme.textMuted
        font.pixelSize: Theme.fontOverline
    }
    AppText {
        objectName: "YMinLabel"
        x: 2
        y: 10 + chart.chartHeight - height + 2
        color: Theme.textMuted
        font.pixelSize: Theme.fontOverline
    }
}

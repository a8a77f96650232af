import QtQuick
import XB.Ui

// Five statistics as slices of one disc: each slice reaches as far out as
// the player's share of the league leader. A compared player's slices are
// drawn over the first ones; a tap on a caption opens that ranking.
Item {
    id: chart
    readonly property int stats: 5
    readonly property real radius: Math.min(width * 0.5 - 84, height * 0.5 - 44)
    readonly property point center: Qt.point(width / 2, height / 2)

    implicitHeight: 300

    // One slice: a full wedge that the chart's code scales from the centre.
    component Slice: Canvas {
        id: slice
        property int wedge: 0
        property color color: Theme.primary
        function grow(ratio, delayMs) {
            growth.stop()
            slice.scale = 0
            pause.duration = delayMs
            target.to = ratio
            growth.start()
        }
        width: chart.width
        height: chart.height
        scale: 0
        transformOrigin: Item.Center
        onColorChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const start = -Math.PI / 2 + wedge * 2 * Math.PI / chart.stats
            const end = start + 2 * Math.PI / chart.stats
            ctx.beginPath()
            ctx.moveTo(chart.center.x, chart.center.y)
            ctx.arc(chart.center.x, chart.center.y, chart.radius, start, end, false)
            ctx.closePath()
            ctx.fillStyle = slice.color
            ctx.fill()
        }
        SequentialAnimation {
            id: growth
            PauseAnimation { id: pause }
            NumberAnimation { id: target; target: slice; property: "scale"; from: 0; duration: 250; easing.type: Easing.OutBack }
        }
    }

    component Caption: Item {
        id: caption
        property int index
        readonly property real angle: -Math.PI / 2 + (index + 0.5) * 2 * Math.PI / chart.stats
        width: 84
        height: label.implicitHeight + 8
        x: chart.center.x + Math.cos(angle) * (chart.radius + 40) - width / 2
        y: chart.center.y + Math.sin(angle) * (chart.radius + 30) - height / 2
        AppText {
            id: label
            objectName: "Label_" + caption.index
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.StyledText
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
            lineHeight: 1.1
            font.pixelSize: Theme.fontLabel
        }
        Item {
            objectName: "Button_" + caption.index
            signal clicked()
            anchors.fill: parent
            anchors.margins: -6
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    // The disc behind the slices, in the team colour set from code.
    Rectangle {
        objectName: "Background"
        x: chart.center.x - chart.radius
        y: chart.center.y - chart.radius
        width: chart.radius * 2
        height: width
        radius: width / 2
        color: Theme.divider
        opacity: 0.45
    }
    // Rings at every quarter of the leader's value and the slice borders.
    Canvas {
        id: grid
        anchors.fill: parent
        z: 1
        property color lineColor: Theme.card
        onLineColorChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = lineColor
            ctx.lineWidth = 1.5
            for (let ring = 1; ring <= 4; ++ring) {
                ctx.beginPath()
                ctx.arc(chart.center.x, chart.center.y, chart.radius * ring / 4, 0, 2 * Math.PI, false)
                ctx.stroke()
            }
            ctx.lineWidth = 2.5
            for (let wedge = 0; wedge < chart.stats; ++wedge) {
                const angle = -Math.PI / 2 + wedge * 2 * Math.PI / chart.stats
                ctx.beginPath()
                ctx.moveTo(chart.center.x, chart.center.y)
                ctx.lineTo(chart.center.x + Math.cos(angle) * chart.radius, chart.center.y + Math.sin(angle) * chart.radius)
                ctx.stroke()
            }
        }
    }
    Slice { objectName: "Part_0"; wedge: 0 }
    Slice { objectName: "Part_1"; wedge: 1 }
    Slice { objectName: "Part_2"; wedge: 2 }
    Slice { objectName: "Part_3"; wedge: 3 }
    Slice { objectName: "Part_4"; wedge: 4 }
    Slice { objectName: "Part_5"; wedge: 0 }
    Slice { objectName: "Part_6"; wedge: 1 }
    Slice { objectName: "Part_7"; wedge: 2 }
    Slice { objectName: "Part_8"; wedge: 3 }
    Slice { objectName: "Part_9"; wedge: 4 }
    Caption { index: 0 }
    Caption { index: 1 }
    Caption { index: 2 }
    Caption { index: 3 }
    Caption { index: 4 }
}

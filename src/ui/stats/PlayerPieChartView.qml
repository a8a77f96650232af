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
        // A compared player's slice also gets an edge, so that both shapes read where they overlap.
        property bool outlined: false
        // On the dark look a team colour is lifted towards white so that the slice reads.
        readonly property bool dark: Theme.dark
        readonly property color shown: dark ? Qt.rgba(color.r + (1 - color.r) * 0.4, color.g + (1 - color.g) * 0.4,
                                                       color.b + (1 - color.b) * 0.4, color.a)
                                            : color
        onShownChanged: requestPaint()
        // Set by the chart's code; a plain start value, as a theme binding would undo it on a change of look.
        property color color: "#7C8BA6"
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
            ctx.fillStyle = slice.shown
            ctx.fill()
            if (outlined) {
                ctx.lineWidth = 2.5
                ctx.lineJoin = "round"
                ctx.strokeStyle = Qt.rgba(slice.shown.r, slice.shown.g, slice.shown.b, 1)
                ctx.stroke()
            }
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

    Rectangle {
        x: chart.center.x - chart.radius
        y: chart.center.y - chart.radius
        width: chart.radius * 2
        height: width
        radius: width / 2
        color: Theme.dark ? "#222B3E" : "#EEF2F7"
    }
    // The disc behind the slices, in the team colour set from code.
    Rectangle {
        objectName: "Background"
        x: chart.center.x - chart.radius
        y: chart.center.y - chart.radius
        width: chart.radius * 2
        height: width
        radius: width / 2
        color: "#7C8BA6"
        opacity: 0.45
    }
    // Rings at every quarter of the leader's value and the slice borders.
    Canvas {
        id: grid
        anchors.fill: parent
        z: 1
        property color lineColor: Theme.dark ? "#3A465E" : "#FFFFFF"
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
    Slice { objectName: "Part_5"; wedge: 0; outlined: true }
    Slice { objectName: "Part_6"; wedge: 1; outlined: true }
    Slice { objectName: "Part_7"; wedge: 2; outlined: true }
    Slice { objectName: "Part_8"; wedge: 3; outlined: true }
    Slice { objectName: "Part_9"; wedge: 4; outlined: true }
    Caption { index: 0 }
    Caption { index: 1 }
    Caption { index: 2 }
    Caption { index: 3 }
    Caption { index: 4 }
}

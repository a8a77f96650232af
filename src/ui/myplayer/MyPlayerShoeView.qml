import QtQuick
import XB.Ui

// An item of the franchise player drawn from its colours: six flat parts
// (base shade, base, accent, primary, base bottom, primary detail) whose
// shapes are those of its kind.
Item {
    id: view
    // 0 shoes, 1 bat, 2 cap, 3 glove.
    property int kind: 0
    // One colour per part, in the order above.
    property var partColors: ["#C8CDD4", "#D5DCE6", "#8A94A3", "#5B6573", "#3E4654", "#5B6573"]
    implicitWidth: 96
    implicitHeight: 96

    // Each kind's parts in a 100 by 100 box, in the order of `partColors`.
    readonly property var sprites: [
        [ // shoes, toe to the right
            "M10 72 L12 40 Q13 34 20 34 L25 34 L27 72 Z",
            "M10 72 L12 40 Q13 34 20 34 L34 34 Q38 44 48 46 L72 52 Q92 56 94 72 Z",
            "M28 64 Q50 50 76 54 L80 59 Q52 57 32 70 Z",
            "M72 52 Q92 56 94 72 L70 72 Q69 61 72 52 Z",
            "M8 72 L92 72 Q96 72 96 77 L96 80 Q96 85 90 85 L10 85 Q6 85 6 79 Z",
            "M40 42 L46 38 L48 41 L42 45 Z M49 45 L55 41 L57 44 L51 48 Z M58 48 L64 44 L66 47 L60 51 Z"
        ],
        [ // bat, laid flat; the view tilts it
            "M40 50 L92 50 Q97 50 97 51 Q96 58 92 58 Q60 56 40 53 Z",
            "M8 47.5 L40 46.5 Q60 44 92 42 Q97 42 97 50 Q97 58 92 58 Q60 56 40 53.5 L8 52.5 Z",
            "M56 45 L62 44.6 L62 55.4 L56 55 Z",
            "M12 47.4 L34 46.8 L34 53.2 L12 52.6 Z",
            "M4 43.5 Q8 43.5 9 47 L9 53 Q8 56.5 4 56.5 Q1.5 56.5 1.5 50 Q1.5 43.5 4 43.5 Z",
            "M93 42.2 Q97 43 97 50 Q97 57 93 57.8 Z"
        ],
        [ // cap, peak to the right
            "M14 68 Q14 24 50 22 Q33 30 31 68 Z",
            "M14 68 Q14 24 50 22 Q82 24 84 64 Z",
            "M14 63 L84 59 L84 65 L14 69 Z M45 22 Q50 16 55 22 Z",
            "M50 22 Q70 26 76 61 L48 63 Q54 40 50 22 Z",
            "M72 60 Q94 58 99 70 Q90 75 66 70 Z",
            "M56 44 A6 6 0 1 0 68 44 A6 6 0 1 0 56 44 Z"
        ],
        [ // glove, fingers up
            "M36 70 Q34 44 48 40 Q62 42 63 66 Q50 76 36 70 Z",
            "M26 84 L24 40 Q24 16 44 14 Q68 12 73 34 L77 60 Q79 80 65 84 Z",
            "M39 16 L42 40 L44.5 40 L42 16 Z M53 14 L53.5 38 L56 38 L56 14 Z M66 22 L62 42 L64.5 42 L69 24 Z",
            "M25 58 Q7 52 9 34 Q13 25 22 31 L26 52 Z",
            "M26 78 L66 78 Q73 84 65 91 L28 91 Z",
            "M39 81 L57 81 L57 88 L39 88 Z"
        ]
    ]
    // Back to front: the base, then its shade, then what sits on it.
    readonly property var drawOrder: [1, 0, 2, 3, 4, 5]

    Canvas {
        id: canvas
        objectName: "Parts"
        anchors.fill: parent
        rotation: view.kind === 1 ? -35 : 0
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const box = Math.min(width, height)
            ctx.translate((width - box) / 2, (height - box) / 2)
            ctx.scale(box / 100, box / 100)
            const parts = view.sprites[Math.max(0, Math.min(3, view.kind))]
            ctx.lineJoin = "round"
            ctx.lineWidth = 1.2
            ctx.strokeStyle = Qt.rgba(0, 0, 0, 0.28)
            for (const index of view.drawOrder) {
                ctx.fillStyle = view.partColors[index]
                ctx.path = parts[index]
                ctx.fill()
                ctx.stroke()
            }
        }
    }
    onKindChanged: canvas.requestPaint()
    onPartColorsChanged: canvas.requestPaint()
}

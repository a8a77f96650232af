import QtQuick
import XB.Ui

// A franchise's emblem drawn from its logo key: a flame, a fox, a star, a
// ringed planet or a bolt. The alternate logo ("_alt") sits on a shield of
// the franchise colour; the plain one is the mark alone, in `color`.
Canvas {
    id: emblem
    property string logo
    property color color: Theme.primary
    readonly property bool onShield: logo.endsWith("_alt")
    readonly property string mark: logo.indexOf("fire") >= 0 ? "flame"
                                 : logo.indexOf("fox") >= 0 ? "fox"
                                 : logo.indexOf("stars") >= 0 ? "star"
                                 : logo.indexOf("galactic") >= 0 ? "planet"
                                 : logo.indexOf("thunder") >= 0 ? "bolt" : ""
    width: 96
    height: 96
    onLogoChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        const s = width / 100
        ctx.reset()
        let ink = emblem.color
        if (onShield) {
            ctx.fillStyle = emblem.color
            ctx.beginPath()
            ctx.moveTo(50 * s, 4 * s); ctx.lineTo(90 * s, 18 * s)
            ctx.quadraticCurveTo(90 * s, 72 * s, 50 * s, 96 * s)
            ctx.quadraticCurveTo(10 * s, 72 * s, 10 * s, 18 * s)
            ctx.closePath()
            ctx.fill()
            ink = "#FFFFFF"
        }
        ctx.fillStyle = ink
        ctx.strokeStyle = ink
        ctx.lineWidth = 6 * s
        ctx.lineJoin = "round"
        ctx.beginPath()
        if (mark === "flame") {
            ctx.moveTo(50 * s, 20 * s)
            ctx.bezierCurveTo(72 * s, 40 * s, 74 * s, 58 * s, 66 * s, 70 * s)
            ctx.bezierCurveTo(60 * s, 80 * s, 40 * s, 82 * s, 34 * s, 70 * s)
            ctx.bezierCurveTo(28 * s, 58 * s, 36 * s, 46 * s, 42 * s, 42 * s)
            ctx.bezierCurveTo(42 * s, 52 * s, 46 * s, 56 * s, 50 * s, 56 * s)
            ctx.bezierCurveTo(48 * s, 44 * s, 44 * s, 32 * s, 50 * s, 20 * s)
            ctx.fill()
        } else if (mark === "fox") {
            ctx.moveTo(26 * s, 24 * s); ctx.lineTo(42 * s, 38 * s); ctx.lineTo(58 * s, 38 * s)
            ctx.lineTo(74 * s, 24 * s); ctx.lineTo(72 * s, 50 * s); ctx.lineTo(50 * s, 78 * s)
            ctx.lineTo(28 * s, 50 * s)
            ctx.closePath()
            ctx.fill()
        } else if (mark === "star") {
            for (let i = 0; i < 10; ++i) {
                const r = (i % 2 === 0 ? 30 : 13) * s
                const a = -Math.PI / 2 + i * Math.PI / 5
                const x = 50 * s + r * Math.cos(a), y = 52 * s + r * Math.sin(a)
                if (i === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y)
            }
            ctx.closePath()
            ctx.fill()
        } else if (mark === "planet") {
            ctx.arc(50 * s, 50 * s, 17 * s, 0, Math.PI * 2)
            ctx.fill()
            ctx.beginPath()
            ctx.ellipse(20 * s, 40 * s, 60 * s, 20 * s)
            ctx.stroke()
        } else if (mark === "bolt") {
            ctx.moveTo(58 * s, 18 * s); ctx.lineTo(32 * s, 56 * s); ctx.lineTo(48 * s, 56 * s)
            ctx.lineTo(42 * s, 84 * s); ctx.lineTo(70 * s, 44 * s); ctx.lineTo(54 * s, 44 * s)
            ctx.closePath()
            ctx.fill()
        }
    }
}

import QtQuick
import XB.Ui

// A flat trophy-room picture in one colour: a pennant, a cup, a star, a
// medal, a shield or a clipboard, with an optional mark on it.
Canvas {
    id: glyph
    property string kind: "trophy"
    property color color: Theme.accent
    property string mark
    property color markColor: Theme.card
    width: 40
    height: 40
    onColorChanged: requestPaint()
    onKindChanged: requestPaint()
    onMarkChanged: requestPaint()
    onMarkColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        const s = width / 40
        ctx.reset()
        ctx.fillStyle = glyph.color
        ctx.strokeStyle = glyph.color
        ctx.lineWidth = 3 * s
        ctx.beginPath()
        if (kind === "trophy") {
            ctx.moveTo(11 * s, 6 * s); ctx.lineTo(29 * s, 6 * s)
            ctx.quadraticCurveTo(29 * s, 24 * s, 20 * s, 25 * s)
            ctx.quadraticCurveTo(11 * s, 24 * s, 11 * s, 6 * s)
            ctx.fill()
            ctx.beginPath()
            ctx.arc(10 * s, 12 * s, 5 * s, Math.PI * 0.5, Math.PI * 1.5)
            ctx.moveTo(30 * s, 7 * s)
            ctx.arc(30 * s, 12 * s, 5 * s, -Math.PI * 0.5, Math.PI * 0.5)
            ctx.stroke()
            ctx.fillRect(18 * s, 24 * s, 4 * s, 6 * s)
            ctx.fillRect(12 * s, 30 * s, 16 * s, 5 * s)
        } else if (kind === "pennant") {
            ctx.fillRect(8 * s, 4 * s, 3 * s, 32 * s)
            ctx.moveTo(11 * s, 6 * s); ctx.lineTo(34 * s, 13 * s); ctx.lineTo(11 * s, 21 * s)
            ctx.fill()
        } else if (kind === "star") {
            for (let i = 0; i < 10; ++i) {
                const r = (i % 2 === 0 ? 16 : 7) * s
                const a = -Math.PI / 2 + i * Math.PI / 5
                const x = 20 * s + r * Math.cos(a), y = 21 * s + r * Math.sin(a)
                if (i === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y)
            }
            ctx.closePath()
            ctx.fill()
        } else if (kind === "medal") {
            ctx.moveTo(12 * s, 3 * s); ctx.lineTo(18 * s, 3 * s); ctx.lineTo(22 * s, 16 * s); ctx.lineTo(16 * s, 16 * s)
            ctx.moveTo(28 * s, 3 * s); ctx.lineTo(22 * s, 3 * s); ctx.lineTo(18 * s, 16 * s); ctx.lineTo(24 * s, 16 * s)
            ctx.fill()
            ctx.beginPath()
            ctx.arc(20 * s, 26 * s, 10 * s, 0, Math.PI * 2)
            ctx.fill()
        } else if (kind === "shield") {
            ctx.moveTo(20 * s, 4 * s); ctx.lineTo(33 * s, 9 * s)
            ctx.quadraticCurveTo(33 * s, 29 * s, 20 * s, 36 * s)
            ctx.quadraticCurveTo(7 * s, 29 * s, 7 * s, 9 * s)
            ctx.closePath()
            ctx.fill()
        } else {
            ctx.roundedRect(9 * s, 6 * s, 22 * s, 30 * s, 3 * s, 3 * s)
            ctx.fill()
            ctx.clearRect(13 * s, 14 * s, 14 * s, 2.5 * s)
            ctx.clearRect(13 * s, 20 * s, 14 * s, 2.5 * s)
            ctx.clearRect(13 * s, 26 * s, 9 * s, 2.5 * s)
            ctx.fillRect(15 * s, 3 * s, 10 * s, 6 * s)
        }
        if (mark.length > 0) {
            ctx.fillStyle = glyph.markColor
            ctx.font = "bold " + Math.round(10 * s) + "px Inter"
            ctx.textAlign = "center"
            ctx.fillText(mark, 20 * s, (kind === "medal" ? 30 : kind === "trophy" ? 19 : 24) * s)
        }
    }
}

import QtQuick
import XB.Ui

// One five-pointed star of a training level, filled in the given colour.
Canvas {
    id: star
    property color color: Theme.accent
    width: 22
    height: 22
    onColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        ctx.fillStyle = star.color;
        ctx.beginPath();
        const cx = width / 2, cy = height / 2, outer = width / 2, inner = outer * 0.45;
        for (let i = 0; i < 10; ++i) {
            const r = i % 2 === 0 ? outer : inner;
            const a = -Math.PI / 2 + i * Math.PI / 5;
            ctx.lineTo(cx + r * Math.cos(a), cy + r * Math.sin(a));
        }
        ctx.closePath();
        ctx.fill();
    }
}

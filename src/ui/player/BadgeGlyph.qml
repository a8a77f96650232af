import QtQuick
import XB.Ui

// The flat picture of an epic badge, drawn by kind: contact, power, speed,
// glove, star, pitch, control or strikeout; a picture path replaces it.
Item {
    id: glyph
    property string kind: "star"
    property string imageSource: ""
    property color color: "#FFFFFF"
    width: 40
    height: 40
    onKindChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()

    Image {
        anchors.fill: parent
        visible: glyph.imageSource.length > 0
        source: glyph.imageSource
        fillMode: Image.PreserveAspectFit
    }
    Canvas {
        id: canvas
        anchors.fill: parent
        visible: glyph.imageSource.length === 0
        onPaint: {
            const ctx = getContext("2d");
            const s = width;
            ctx.reset();
            ctx.fillStyle = glyph.color;
            ctx.strokeStyle = glyph.color;
            ctx.lineCap = "round";
            ctx.lineJoin = "round";
            function star(cx, cy, outer) {
                ctx.beginPath();
                for (let i = 0; i < 10; ++i) {
                    const r = i % 2 === 0 ? outer : outer * 0.45;
                    const a = -Math.PI / 2 + i * Math.PI / 5;
                    ctx.lineTo(cx + r * Math.cos(a), cy + r * Math.sin(a));
                }
                ctx.closePath();
                ctx.fill();
            }
            switch (glyph.kind) {
            case "contact":
                // A bat meeting a ball.
                ctx.lineWidth = s * 0.14;
                ctx.beginPath(); ctx.moveTo(s * 0.2, s * 0.82); ctx.lineTo(s * 0.66, s * 0.3); ctx.stroke();
                ctx.beginPath(); ctx.arc(s * 0.74, s * 0.72, s * 0.12, 0, 2 * Math.PI); ctx.fill();
                break;
            case "power":
                ctx.beginPath();
                ctx.moveTo(s * 0.58, s * 0.06); ctx.lineTo(s * 0.22, s * 0.56); ctx.lineTo(s * 0.48, s * 0.56);
                ctx.lineTo(s * 0.4, s * 0.94); ctx.lineTo(s * 0.8, s * 0.4); ctx.lineTo(s * 0.54, s * 0.4);
                ctx.closePath(); ctx.fill();
                break;
            case "speed":
                ctx.lineWidth = s * 0.12;
                for (const x of [0.2, 0.46]) {
                    ctx.beginPath(); ctx.moveTo(s * x, s * 0.24); ctx.lineTo(s * (x + 0.26), s * 0.5);
                    ctx.lineTo(s * x, s * 0.76); ctx.stroke();
                }
                break;
            case "glove":
                ctx.beginPath();
                ctx.moveTo(s * 0.5, s * 0.08); ctx.lineTo(s * 0.84, s * 0.22); ctx.lineTo(s * 0.78, s * 0.62);
                ctx.quadraticCurveTo(s * 0.5, s * 0.94, s * 0.5, s * 0.94);
                ctx.quadraticCurveTo(s * 0.22, s * 0.62, s * 0.22, s * 0.62);
                ctx.lineTo(s * 0.16, s * 0.22); ctx.closePath(); ctx.fill();
                break;
            case "pitch":
                ctx.lineWidth = s * 0.08;
                ctx.beginPath(); ctx.arc(s * 0.5, s * 0.5, s * 0.36, 0, 2 * Math.PI); ctx.stroke();
                ctx.beginPath(); ctx.arc(s * 0.08, s * 0.5, s * 0.3, -0.7, 0.7); ctx.stroke();
                ctx.beginPath(); ctx.arc(s * 0.92, s * 0.5, s * 0.3, Math.PI - 0.7, Math.PI + 0.7); ctx.stroke();
                break;
            case "control":
                ctx.lineWidth = s * 0.08;
                ctx.beginPath(); ctx.arc(s * 0.5, s * 0.5, s * 0.32, 0, 2 * Math.PI); ctx.stroke();
                ctx.beginPath(); ctx.arc(s * 0.5, s * 0.5, s * 0.1, 0, 2 * Math.PI); ctx.fill();
                for (const [x1, y1, x2, y2] of [[0.5, 0.06, 0.5, 0.24], [0.5, 0.76, 0.5, 0.94], [0.06, 0.5, 0.24, 0.5], [0.76, 0.5, 0.94, 0.5]]) {
                    ctx.beginPath(); ctx.moveTo(s * x1, s * y1); ctx.lineTo(s * x2, s * y2); ctx.stroke();
                }
                break;
            case "strikeout":
                ctx.lineWidth = s * 0.13;
                ctx.beginPath(); ctx.moveTo(s * 0.3, s * 0.16); ctx.lineTo(s * 0.3, s * 0.84); ctx.stroke();
                ctx.beginPath(); ctx.moveTo(s * 0.74, s * 0.16); ctx.lineTo(s * 0.32, s * 0.52); ctx.lineTo(s * 0.76, s * 0.84); ctx.stroke();
                break;
            default:
                star(s * 0.5, s * 0.54, s * 0.44);
            }
        }
    }
}

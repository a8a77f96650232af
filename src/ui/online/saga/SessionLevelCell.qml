import QtQuick
import XB.Ui

// One node of a session map, drawn from its cell record: the opponent's crest
// on his colour, the boss's crown on its star or the heal's cross on its
// circle; a node not yet open shows the disabled picture under a faded icon.
// The halo pulses around a node the run may take next.
Item {
    id: cell
    required property var modelData
    readonly property bool isBoss: modelData.kind === "boss"
    readonly property bool isHeal: modelData.kind === "heal"
    readonly property bool hasBadge: modelData.badge === true
    readonly property real iconOpacity: hasBadge ? 1 : 0.5
    signal clicked()
    objectName: "NodeCell_" + modelData.index
    width: 64; height: 64

    Rectangle {
        objectName: "BadgeHalo"
        anchors.centerIn: parent
        width: 76; height: 76; radius: 38
        visible: cell.modelData.playable === true
        color: "transparent"
        border.width: 3
        border.color: Theme.accent
        SequentialAnimation on opacity {
            loops: Animation.Infinite
            running: cell.modelData.playable === true
            NumberAnimation { from: 1; to: 0.35; duration: 700 }
            NumberAnimation { from: 0.35; to: 1; duration: 700 }
        }
    }

    // The pictures under the icon: one shows, by the node's kind and state.
    Canvas {
        objectName: "DisabledBackgroundBackground"
        anchors.fill: parent
        visible: !cell.hasBadge
        onPaint: {
            const ctx = getContext("2d")
            const c = width / 2
            ctx.reset()
            ctx.fillStyle = Qt.rgba(1, 1, 1, 0.55)
            ctx.beginPath(); ctx.arc(c, c, c - 1, 0, 2 * Math.PI); ctx.fill()
            ctx.strokeStyle = "#FFFFFF"
            ctx.lineWidth = 2
            ctx.setLineDash([4, 4])
            ctx.beginPath(); ctx.arc(c, c, c - 4, 0, 2 * Math.PI); ctx.stroke()
        }
    }
    Canvas {
        objectName: "BossBackground"
        anchors.fill: parent
        visible: cell.hasBadge && cell.isBoss
        onPaint: {
            // A twelve-pointed star, the boss's seal.
            const ctx = getContext("2d")
            const c = width / 2
            ctx.reset()
            ctx.fillStyle = "#FFFFFF"
            ctx.beginPath()
            for (let i = 0; i < 24; ++i) {
                const r = i % 2 === 0 ? c : c * 0.84
                const a = -Math.PI / 2 + i * Math.PI / 12
                if (i === 0) ctx.moveTo(c + r * Math.cos(a), c + r * Math.sin(a))
                else ctx.lineTo(c + r * Math.cos(a), c + r * Math.sin(a))
            }
            ctx.closePath(); ctx.fill()
        }
    }
    Rectangle {
        objectName: "HealBackground"
        anchors.fill: parent
        radius: width / 2
        visible: cell.hasBadge && cell.isHeal
        color: "#FFFFFF"
    }
    Rectangle {
        objectName: "BadgeBackground"
        anchors.fill: parent
        radius: width / 2
        visible: cell.hasBadge && !cell.isBoss && !cell.isHeal
        color: cell.modelData.badgeColor
        border.width: cell.modelData.current === true ? 4 : 0
        border.color: Theme.accent
    }

    TeamLogo {
        objectName: "BadgeIcon"
        anchors.centerIn: parent
        width: 44; height: 44
        visible: !cell.isBoss && !cell.isHeal
        logo: cell.modelData.logo
        teamColor: cell.modelData.teamColor
        opacity: cell.iconOpacity
    }
    Canvas {
        objectName: "BossIcon"
        anchors.centerIn: parent
        width: 40; height: 40
        visible: cell.isBoss
        opacity: cell.iconOpacity
        onPaint: {
            // A crown: three points over a band, a jewel on each point.
            const ctx = getContext("2d")
            const s = width / 40
            ctx.reset()
            ctx.fillStyle = "#C0392B"
            ctx.beginPath()
            ctx.moveTo(6 * s, 30 * s); ctx.lineTo(4 * s, 12 * s); ctx.lineTo(13 * s, 20 * s)
            ctx.lineTo(20 * s, 8 * s); ctx.lineTo(27 * s, 20 * s); ctx.lineTo(36 * s, 12 * s)
            ctx.lineTo(34 * s, 30 * s); ctx.closePath(); ctx.fill()
            ctx.fillRect(6 * s, 32 * s, 28 * s, 4 * s)
            ctx.fillStyle = "#F2B134"
            for (const x of [4, 20, 36]) {
                ctx.beginPath(); ctx.arc(x * s, (x === 20 ? 7 : 11) * s, 2.5 * s, 0, 2 * Math.PI); ctx.fill()
            }
        }
    }
    Canvas {
        objectName: "HealIcon"
        anchors.centerIn: parent
        width: 36; height: 36
        visible: cell.isHeal
        opacity: cell.iconOpacity
        onPaint: {
            // A rounded cross.
            const ctx = getContext("2d")
            const s = width / 36
            ctx.reset()
            ctx.fillStyle = "#27AE60"
            ctx.beginPath()
            ctx.roundedRect(13 * s, 4 * s, 10 * s, 28 * s, 3 * s, 3 * s)
            ctx.roundedRect(4 * s, 13 * s, 28 * s, 10 * s, 3 * s, 3 * s)
            ctx.fill()
        }
    }

    AppText { objectName: "LevelLabel"; visible: false; text: cell.modelData.nodeId }
    MouseArea { objectName: "CellButton"; anchors.fill: parent; onClicked: cell.clicked() }
}

import QtQuick
import XB.Ui

// The picture of an online message's kind, by its icon name.
Rectangle {
    id: icon
    property string icon: "GenericIcon"
    readonly property var looks: ({
        ContestIcon: { glyph: "♛", tint: "#D4A72C" },
        RoadTripIcon: { glyph: "➜", tint: "#2E9E6A" },
        WorldLadderIcon: { glyph: "◎", tint: "#4F8EF7" },
        WeeklyLiveEventIcon: { glyph: "★", tint: "#8E4EE8" },
        DailyLiveEventIcon: { glyph: "☀", tint: "#E4572E" },
        GenericIcon: { glyph: "✉", tint: "#7A8699" }
    })
    readonly property var look: looks[icon] || looks.GenericIcon
    width: 40
    height: 40
    radius: width / 2
    color: Qt.rgba(Qt.color(look.tint).r, Qt.color(look.tint).g, Qt.color(look.tint).b, 0.16)
    AppText {
        anchors.centerIn: parent
        text: icon.look.glyph
        color: icon.look.tint
        font.pixelSize: icon.height * 0.5
        font.weight: Font.Bold
    }
}

import QtQuick
import XB.Ui

// A player's level on a small diamond: B or P with the level (a rookie has
// none), a star for a legend, in the badge colour or the primary one.
Rectangle {
    id: badge
    property color badgeColor: "transparent"
    property int level: 0
    property bool isPitcher: false
    property bool isLegendary: false
    width: 28; height: 28; rotation: 45; radius: 5
    color: isLegendary ? Theme.accent : badgeColor.a === 0 ? Theme.primary : badgeColor
    AppText {
        anchors.centerIn: parent
        rotation: -45
        text: badge.isLegendary ? "★" : (badge.isPitcher ? "P" : "B") + (badge.level > 0 ? badge.level : "")
        // Letters stay readable on any badge, dark mode's white one among them.
        color: Theme.textOnClub(badge.color)
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Bold
    }
}
